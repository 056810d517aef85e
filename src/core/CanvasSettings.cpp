/*
 * Brings the captions and the colours of the settings buttons in line with the record's mode and
 * language. SetSettingButton() rebuilds the title, saves the record and recolours the buttons;
 * SetLang() copies the words already held by Lang to the screens. Both end by refreshing the
 * record labels, and both reach the screens through the references that start() fills in.
 */
#include "content/Lang.h"
#include "content/Language.h"
#include "content/Modes.h"
#include "core/RecordLabels.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/MissingObject.h"

#include <string>

// The chosen mode must be in scoreObj before this runs, since the title, the save and the colours
// all read it from there.
void canvas::SetSettingButton() {
    Lang::Title =
        Lang::TitleBase + "\r\n" + Lang::SubTitles.at(static_cast<std::size_t>(scoreObj->mode));
    childLabel(CanvasTitle, "TitleText").text = Lang::Title;
    SaveXml();
    for (int m = 0; m < content::kModeCount; ++m) {
        SetButtonColor(m == scoreObj->mode, content::modeInfo(m).button);
    }
    SetLanguageButtons();
    RecordLabels::ShowBest();
    RecordLabels::ShowProgress();
}

void canvas::SetLanguageButtons() {
    const content::Language current = content::languageOfCode(scoreObj->lang);
    for (const content::LanguageInfo& language : content::kLanguages) {
        SetButtonColor(language.language == current, language.button);
    }
}

void canvas::SetButtonColor(bool selected, std::string_view buttonname) {
    auto* button = requireChild(CanvasSetting, buttonname).component<engine::Button>();
    // A child without a button component is reported by name instead of being dereferenced as
    // null.
    if (!button) {
        throw engine::MissingObject("no button on " + std::string(buttonname));
    }
    engine::ButtonColours colors = button->colors;
    const engine::Color c =
        selected ? engine::Color{1, 0, 0, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    // The four states share one colour, so the choice stays visible while the button is
    // highlighted or pressed.
    colors.normal = c;
    colors.highlighted = c;
    colors.pressed = c;
    colors.selected = c;
    button->colors = colors;
}

void canvas::SetLang() {
    childLabel(CanvasTitle, "TitleText").text = Lang::Title;
    childLabel(CanvasMap, "TimeMessageText").text = Lang::Timer;
    WriteMapCaptions();
    WriteMenuCaptions();
    childLabel(CanvasSetting, "TitleText").text = Lang::Setting;
    childLabel(CanvasSetting, "SettingText").text = Lang::Mode;
    LabelModeButtons(CanvasSetting);
    RecordLabels::ShowBest();
    RecordLabels::ShowProgress();
}

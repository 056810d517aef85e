/*
 * Keeps the settings screen and the captions in step with the chosen mode and language.
 * SetSettingButton rebuilds the title, saves the settings and repaints the mode and language
 * buttons; SetLang shows Lang::Title as it stands and fills the other captions from Lang. Both
 * painting paths end in SetButtonColor, which shows a selected button red and the others grey.
 */
#include "content/Lang.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/MissingObject.h"

#include <string>

void canvas::SetSettingButton() {
    // A mode without a subtitle makes `at` throw here, before the settings are saved.
    Lang::Title =
        Lang::TitleBase + "\r\n" + Lang::SubTitles.at(static_cast<std::size_t>(scoreObj->mode));
    childLabel(CanvasTitle, "TitleText").text = Lang::Title;
    SaveXml();
    for (int m = 0; m < static_cast<int>(ModeButtonNames.size()); ++m) {
        SetButtonColor(m == scoreObj->mode, ModeButtonNames[static_cast<std::size_t>(m)]);
    }
    SetLanguageButtons();
}

void canvas::SetLanguageButtons() {
    // A language that is not set counts as English: only the code "c" selects CN.
    const bool chinese = scoreObj->lang && *scoreObj->lang == "c";
    SetButtonColor(chinese, "CN");
    SetButtonColor(!chinese, "EN");
}

void canvas::SetButtonColor(bool selected, std::string_view buttonname) {
    auto* button = requireChild(CanvasSetting, buttonname).component<engine::Button>();
    if (!button) {
        throw engine::MissingObject("no button on " + std::string(buttonname));
    }
    engine::ButtonColours colors = button->colors;
    const engine::Color c =
        selected ? engine::Color{1, 0, 0, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    // All four states share one colour, so hovering over a button or pressing it does not hide
    // whether it is selected.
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
    captionOf(requireChild(CanvasMenu, "BASIC")).text = Lang::Basic;
    childLabel(CanvasSetting, "TitleText").text = Lang::Setting;
    childLabel(CanvasSetting, "SettingText").text = Lang::Mode;
    for (std::size_t m = 0; m < ModeButtonNames.size(); ++m) {
        captionOf(requireChild(CanvasSetting, ModeButtonNames[m])).text = Lang::SubTitles.at(m);
    }
}

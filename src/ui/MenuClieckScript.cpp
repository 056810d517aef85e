/*
 * Maps the names of buttons to what a click on them does. OnClick looks up the upper-cased object
 * name in a table that is built once, lets the entry's guard refuse the click, then plays a sound
 * and runs the action. The actions switch between canvases, change the settings held in
 * canvas::scoreObj, or hand over to the game, zoom, review and known-map code.
 */
#include "ui/MenuClieckScript.h"

#include "content/Lang.h"
#include "content/Language.h"
#include "content/Modes.h"
#include "core/GameReview.h"
#include "core/KnownMap.h"
#include "core/RecordLabels.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <functional>
#include <string_view>

namespace {

// The order matters: InitLang is given the language just stored, and SetLang copies strings out of
// Lang into the labels, so it has to come after InitLang.
void switchLanguage(std::string_view code) {
    canvas::scoreObj->lang = std::string(code);
    canvas::SaveXml();
    Lang::InitLang(canvas::scoreObj->lang, canvas::scoreObj->mode);
    canvas::instance->SetLang();
    canvas::SetLanguageButtons();
}

// SetSettingButton saves the settings itself, so no SaveXml call is needed here.
void chooseMode(int mode) {
    canvas::scoreObj->mode = mode;
    canvas::SetSettingButton();
}

void backToMenu() {
    KnownMap::Leave();
    canvas::CanvasMenu.setActive(true);
    canvas::CanvasMap.setActive(false);
    RecordLabels::ShowNotice();
}

// The question asked before a game under way is thrown away.
void showLeaveDialog(bool shown) {
    requireChild(canvas::CanvasMap, "LeaveDialog").setActive(shown);
}

// The zoom buttons keep what is in the middle of the screen where it is.
engine::Vec2 screenCentre() {
    return engine::Engine::current().camera().position;
}

struct Key {
    std::string name;
    std::function<bool()> guard; // empty: none
    std::function<void()> action;
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid.
const std::vector<Key>& keys() {
    static const std::vector<Key> table = [] {
        std::vector<Key> k = {
            {"BASIC", {}, [] { canvas::resetCountry(); }},
            {"BUTTONLEARN", {}, [] { canvas::resetLearn(); }},
            {"BUTTONKNOWN", {}, [] { KnownMap::Show(); }},
            {"BUTTONPLAYAGAIN", {}, [] { canvas::resetCountry(); }},
            {"BUTTONSETTING",
             {},
             [] {
                 canvas::CanvasSetting.setActive(true);
                 canvas::CanvasMenu.setActive(false);
                 canvas::CanvasMap.setActive(false);
                 canvas::SetSettingButton();
             }},
            {"BUTTONSETTINGRETURN",
             {},
             [] {
                 canvas::SaveXml();
                 canvas::CanvasMenu.setActive(true);
                 canvas::CanvasSetting.setActive(false);
                 RecordLabels::ShowNotice();
             }},
            // During a game, it asks first; a finished board and the map of what is known
            // are left at once.
            {"BUTTONRETURN",
             {},
             [] {
                 if (canvas::CurrentCountry >= 0) {
                     showLeaveDialog(true);
                 } else {
                     backToMenu();
                 }
             }},
            {"BUTTONLEAVE",
             {},
             [] {
                 // backToMenu switches whole canvases and does not close the dialog itself, so
                 // that is done here first.
                 showLeaveDialog(false);
                 backToMenu();
             }},
            {"BUTTONKEEPPLAYING", {}, [] { showLeaveDialog(false); }},
            {"BUTTONPLUS", [] { return canvas::CanZoom(1); },
             [] { canvas::ZoomStep(1, screenCentre()); }},
            {"BUTTONPRACTISE",
             [] { return GameReview::Current() && !GameReview::Current()->hardest.empty(); },
             [] { GameReview::Practise(); }},
            {"BUTTONMINUS", [] { return canvas::CanZoom(-1); },
             [] { canvas::ZoomStep(-1, screenCentre()); }},
        };
        for (const content::LanguageInfo& language : content::kLanguages) {
            // The action outlives this loop, so it holds its own copy of the view. The characters
            // belong to the language table in content, which must outlive this one.
            const std::string_view code = language.code;
            k.push_back({std::string(language.button), {}, [code] { switchLanguage(code); }});
        }
        for (int m = 0; m < content::kModeCount; ++m) {
            // `m` is captured by value, so each button keeps its own mode after the loop has moved
            // on.
            k.push_back({content::modeButtonKey(m), {}, [m] { chooseMode(m); }});
        }
        return k;
    }();
    return table;
}

} // namespace

MenuClieckScript::MenuClieckScript() {
    defineOperation("OnClick", [this] { OnClick(); });
}

void MenuClieckScript::OnClick() {
    // The comparison below is exact, so a key matches only if it is written in capitals; this
    // holds for the language and mode button names too.
    const std::string name = upperName(object());
    engine::Log::write("OnClick:" + name);
    for (const Key& key : keys()) {
        if (key.name != name) {
            continue;
        }
        // An empty guard lets the click through. A refused click ends before the sound: when
        // CanZoom(1) is false, BUTTONPLUS neither plays "switch" nor zooms.
        if (key.guard && !key.guard()) {
            return;
        }
        secondaudio::Play("switch");
        key.action();
        return;
    }
}

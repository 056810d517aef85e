/*
 * Loads the player's record and sets up the four screens, which are all canvas objects told apart
 * by name. setUp() loads the record once and prepares the language, then start() stores each
 * object in its static reference and writes its captions. After that onFrame() and the repeating
 * TimeCount() keep the title, the faded controls and the clock up to date. SaveXml() writes the
 * record against the copy that was last loaded or saved.
 */
#include "content/Lang.h"
#include "content/Language.h"
#include "content/Modes.h"
#include "core/CaptionLines.h"
#include "core/ControlFade.h"
#include "core/CurrentStrings.h"
#include "core/RecordBook.h"
#include "core/RecordLabels.h"
#include "core/SceneLookups.h"
#include "core/StaleFiles.h"
#include "core/TimerText.h"
#include "core/XMLUtility.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <exception>

void canvas::SaveXml() {
    // A failed write must not cost the player the running program: the record in memory
    // stays in force, the file keeps its old content, and the log says why.
    // Another copy of the game may have saved since: only what this one changed is written.
    try {
        if (savedScoreObj) {
            XMLUtility::SeializeChanges(SavePath, *scoreObj, *savedScoreObj);
        } else {
            XMLUtility::Seialize(SavePath, *scoreObj);
        }
        // Reached only when the write did not throw. After a failure the older copy stays, so the
        // next save still sees the unsaved changes.
        savedScoreObj = *scoreObj;
    } catch (const std::exception& e) {
        engine::Log::write(std::string("save failed: ") + e.what());
    }
}

// Leaves scoreObj filled whether or not the file could be read. A file that is absent or
// unreadable ends in the catch, where a new record takes the device's language and mode 0.
void canvas::restoreOrCreateRecord() {
    engine::Engine& engine = engine::Engine::current();
    removeStaleSaves(SavePath);
    try {
        if (engine.device().lockLandscape) {
            engine.device().lockLandscape();
        }
        scoreObj = std::make_unique<userData>(XMLUtility::Deserialize<userData>(SavePath));
        savedScoreObj = *scoreObj;
    } catch (const std::exception& e) {
        engine::Log::write("scoreobj nothing");
        engine::Log::write(std::string("save file: ") + e.what());
        auto record = std::make_unique<userData>();
        record->lang = GetLanguage();
        record->mode = 0;
        scoreObj = std::move(record);
        // When no record was loaded before, savedScoreObj is still empty and this writes the whole
        // record.
        SaveXml();
        return;
    }
    if (!content::isMode(scoreObj->mode)) {
        // Every mode table is indexed by it; a damaged file must not take the game down.
        engine::Log::write("save file mode " + std::to_string(scoreObj->mode) +
                           " is out of range; using mode 0");
        // savedScoreObj keeps the number from the file, so the correction differs from it and
        // counts as a change at the next save.
        scoreObj->mode = 0;
    }
}

void canvas::setUp() {
    instance = this;
    engine::Engine& engine = engine::Engine::current();
    SavePath = engine.device().dataDirectory + "/save.bytes";
    // scoreObj is shared by the canvas objects: the first to get here loads the files and the
    // others find it filled.
    if (!scoreObj) {
        restoreOrCreateRecord();
        RecordBook::Load(engine.device().dataDirectory + "/records.xml");
    }
    MeasureScreen();
    // Has to follow the load, since it takes the language and mode from the record.
    Lang::InitLang(scoreObj->lang, scoreObj->mode);
}

// Picks the set-up by the object's name in capitals; an object with another name is left as it is.
// The static reference is assigned first because the caption methods reach the screen through it.
void canvas::start() {
    engine::ObjectRef self = object();
    const std::string name = upperName(self);
    if (name == "MENU") {
        CanvasMenu = self;
        self.setWorldPosition(CanvasOri);
        WriteMenuCaptions();
        RecordLabels::ShowBest();
        RecordLabels::ShowNotice();
    } else if (name == "MAP") {
        CanvasMap = self;
        childLabel(self, "TimeMessageText").text = Lang::Timer;
        WriteMapCaptions();
        MapFlag = &spriteOf(requireChild(self, "Flag"));
        // The name must match the one the constructor gives to defineOperation().
        callEvery("TimeCount", 0, 1);
    } else if (name == "TITLE") {
        CanvasTitle = self;
        self.setWorldPosition(CanvasOri);
        childLabel(self, "TitleText").text = Lang::Title;
    } else if (name == "SETTING") {
        CanvasSetting = self;
        self.setWorldPosition(CanvasOri);
        childLabel(self, "TitleText").text = Lang::Setting;
        childLabel(self, "SettingText").text = Lang::Mode;
        LabelModeButtons(self);
        RecordLabels::ShowProgress();
        // The settings screen starts hidden, once its captions are written.
        self.setActive(false);
    }
}

void canvas::onFrame() {
    if (object() == CanvasMap) {
        ControlFade::Follow();
    }
    // Only the title's own canvas goes on from here, and only once the menu has registered itself.
    if (object() != CanvasTitle || !CanvasMenu) {
        return;
    }
    const engine::ObjectRef line = requireChild(CanvasTitle, "TitleText");
    // The title line shows exactly while the menu is hidden. Equal states mean that the menu has
    // just changed, so setActive() is called only then.
    if (line.active() == CanvasMenu.active()) {
        line.setActive(!CanvasMenu.active());
    }
}

void canvas::WriteMapCaptions() {
    childLabel(requireChild(CanvasMap, "Hint"), "HoldText").text = Lang::Hold;
    childLabel(requireChild(CanvasMap, "ButtonPlayAgain"), "Text").text = Lang::PlayAgain;
    const content::UiStrings& words = currentStrings();
    engine::ObjectRef dialog = requireChild(CanvasMap, "LeaveDialog");
    childLabel(dialog, "LeaveText").text = words.leaveQuestion;
    childLabel(requireChild(dialog, "ButtonLeave"), "Text").text = words.leave;
    childLabel(requireChild(dialog, "ButtonKeepPlaying"), "Text").text = words.keepPlaying;
}

void canvas::WriteMenuCaptions() {
    captionOf(requireChild(CanvasMenu, "BASIC")).text = Lang::Basic;
    captionOf(requireChild(CanvasMenu, "ButtonLearn")).text = std::string(currentStrings().learn);
    captionOf(requireChild(CanvasMenu, "ButtonKnown")).text =
        std::string(currentStrings().whatIKnow);
}

// Counts one second of play. While CurrentCountry is negative or past the mode's list of areas the
// clock stands still, but the repeating call goes on, so counting resumes without a new start.
void canvas::TimeCount() {
    if (CurrentCountry < 0) {
        return;
    }
    if (CurrentCountry >
        static_cast<int>(Lang::AreaNameList.at(static_cast<std::size_t>(scoreObj->mode)).size())) {
        return;
    }
    runTime = runTime + 1;
    childLabel(CanvasMap, "TimeText").text = TimerText(static_cast<int>(runTime));
}

std::string canvas::GetLanguage() {
    const std::string& language = engine::Engine::current().device().language;
    engine::Log::write("language:" + language);
    return std::string(content::codeForDevice(language));
}

// Lang::SubTitles and the mode table are read with the same index, so their orders have to agree.
void canvas::LabelModeButtons(engine::ObjectRef setting) {
    for (int m = 0; m < content::kModeCount; ++m) {
        captionOf(requireChild(setting, content::modeInfo(m).button)).text =
            twoLineCaption(Lang::SubTitles.at(static_cast<std::size_t>(m)));
    }
}

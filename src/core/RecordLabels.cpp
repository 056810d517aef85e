/*
 * Writes record data into labels of the menu and settings canvases, which it looks up by name on
 * each call, so a missing label throws MissingObject. The methods ask RecordBook for its present
 * values, take their wording from the current UI strings and keep no state of their own.
 */
#include "core/RecordLabels.h"

#include "content/Lang.h"
#include "content/Modes.h"
#include "core/CurrentStrings.h"
#include "core/RecordBook.h"
#include "core/SceneLookups.h"
#include "core/TimerText.h"
#include "core/canvas.h"

void RecordLabels::ShowBest() {
    const content::UiStrings& words = currentStrings();
    // canvas::scoreObj must be set by now: its mode picks both the subtitle and the best time.
    const int mode = canvas::scoreObj->mode;
    childLabel(canvas::CanvasMenu, "GameName").text = Lang::TitleBase;
    childLabel(canvas::CanvasMenu, "ModeText").text =
        Lang::SubTitles.at(static_cast<std::size_t>(mode));
    const auto best = RecordBook::Best(mode);
    childLabel(canvas::CanvasMenu, "BestText").text =
        best ? std::string(words.bestTime) + TimerText(*best) : std::string(words.noRecord);
}

void RecordLabels::ShowProgress() {
    childLabel(canvas::CanvasSetting, "ProgressText").text = currentStrings().progress;
    for (int m = 0; m < content::kModeCount; ++m) {
        const content::ModeInfo& mode = content::modeInfo(m);
        childLabel(requireChild(canvas::CanvasSetting, mode.button), "Progress").text =
            std::to_string(RecordBook::Progress(m)) + "/" + std::to_string(mode.pieceCount);
    }
}

void RecordLabels::ShowNotice() {
    const content::UiStrings& words = currentStrings();
    std::string& text = childLabel(canvas::CanvasMenu, "RecordsNotice").text;
    // Without the manifest no game can be played: that is what the player must hear first.
    if (!canvas::CanPlay()) {
        text = words.assetsDamaged;
        return;
    }
    // Asked only past the check above, so a pending notice is not taken while the message about
    // damaged assets stands in its place.
    switch (RecordBook::TakeNotice()) {
    case RecordsNotice::SetAside:
        text = words.recordsSetAside;
        break;
    case RecordsNotice::NotSaved:
        text = words.recordsNotSaved;
        break;
    case RecordsNotice::None:
        text.clear();
        break;
    }
}

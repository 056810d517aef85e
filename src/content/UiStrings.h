#pragma once

#include <array>
#include <string_view>

namespace content {

/// The user-interface strings of one language (the mode titles are in the mode table).
struct UiStrings {
    std::string_view titleBase;
    std::string_view basic;
    std::string_view setting;
    std::string_view mode;
    std::string_view timer;
    std::string_view congratulation;
    /// Under the hint control: it works while held.
    std::string_view hold;
    /// The button beside the congratulation that starts the next game.
    std::string_view playAgain;
    /// The menu's line under the start button: this, then the mode's best time.
    std::string_view bestTime;
    /// The same line before any game of the mode was finished.
    std::string_view noRecord;
    /// The line under the congratulation: this, then the game's time.
    std::string_view yourTime;
    /// Follows the time when it beat the mode's best.
    std::string_view newRecord;
    /// Follows the time when it did not: this, then the best time.
    std::string_view bestSoFar;
    /// Marks a practice game (during it and in its time line), which sets no best time.
    std::string_view practice;
    /// Heads the review's list of the hardest areas.
    std::string_view hardest;
    /// The review when no area took a miss or a hint.
    std::string_view allAtFirstTry;
    /// Caption of the review's button that practises the hardest areas.
    std::string_view practiseThese;
    /// The keys of the review's two marks: placed after misses, after a hint.
    std::string_view placedAfterMisses;
    std::string_view placedAfterHint;
    /// Explains the settings screen's figures beside each mode.
    std::string_view progress;
    /// The menu's button that deals a short round of the areas due to learn, what marks such
    /// a round, and what the menu says when nothing is due ("{}": the days until the next).
    std::string_view learn;
    std::string_view learnRound;
    std::string_view nothingDue;
    std::string_view nothingDueTomorrow;
    /// The menu's button to the map of what is known, which it titles too; the four strengths
    /// in its key; its count ("{}" of "{}": the known areas, then all the mode's).
    std::string_view whatIKnow;
    std::string_view neverPlaced;
    std::string_view weak;
    std::string_view learning;
    std::string_view known;
    std::string_view knownCount;
    /// The menu's notice, once, that records.xml was damaged and set aside for the player.
    std::string_view recordsSetAside;
    /// The same when the records could not be saved.
    std::string_view recordsNotSaved;
    /// The menu's notice when the game's own files are damaged, so that no game can start.
    std::string_view assetsDamaged;
    /// Asked when the return button is pressed during a game, with its two answers.
    std::string_view leaveQuestion;
    std::string_view leave;
    std::string_view keepPlaying;
};

extern const UiStrings kChineseStrings;
extern const UiStrings kEnglishStrings;

/// The sign a finished board puts before a name by how hard it was, in every language (the
/// review counts its misses and hints by them too): none at the first try, then after misses,
/// after a hint.
extern const std::array<std::string_view, 3> kDifficultySigns;

/// The sign the map of what is known puts on an area of each strength, in every language: none
/// for the never placed, then weak, learning and known.
extern const std::array<std::string_view, 4> kStrengthSigns;

} // namespace content

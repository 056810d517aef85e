#pragma once

#include "core/Difficulty.h"
#include "core/GameTally.h"
#include "engine/Vec.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The review of the last finished game, shown on the map screen beside the finished map:
/// the time and the record, each placed area's name marked by how hard it was, the hardest
/// areas by name and a button that practises them.
class GameReview {
  public:
    struct Review {
        int mode = 0;
        bool practice = false;
        /// A learn round of the areas due on the schedule.
        bool learn = false;
        int seconds = 0;
        /// The time beat the mode's best (only ever in a whole game).
        bool newRecord = false;
        /// Every area that took a miss or a hint, hardest first.
        std::vector<AreaTroubles> hardest;
    };

    /// How a finished board marks an area's name by how hard it was, the pieces keeping their
    /// own colours: a sign before the name and a panel behind it, as the key beside the list
    /// shows them. The signs tell them apart without colour, and the panels' orange and blue
    /// stay apart for a red-green colour-blind eye.
    struct DifficultyLook {
        std::string_view sign;
        engine::Color panel;
    };
    /// In the order of `Difficulty`.
    static const std::array<DifficultyLook, 3> kLooks;
    /// An area's name as the finished board shows it.
    static std::string MarkedName(const std::string& name, Difficulty difficulty);
    /// How many of the hardest areas the list names.
    static constexpr std::size_t kListed = 5;

    /// Ends the current game: records its time, shows the review.
    static void Finish(int seconds);
    /// At a game start: hides the review and marks a practice game.
    static void Hide();
    /// Starts a practice game of the review's hardest areas; nothing without any.
    static void Practise();

    static Difficulty DifficultyOf(const AreaTroubles& troubles);
    /// The review on screen, if any.
    static const std::optional<Review>& Current() { return review_; }
    static void ResetToProgramStart();

  private:
    static void showTexts();
    static void markNames();
    static std::optional<Review> review_;
};

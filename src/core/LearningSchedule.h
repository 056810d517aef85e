#pragma once

#include "core/Difficulty.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

/// What the records keep of an area once it has been placed in a whole game or a learn round:
/// its box on the spaced schedule and when it is next due.
struct AreaHistory {
    /// 1 (back to the start) to `kBoxDays.size()` (known for a month).
    int box = 1;
    /// The day it was last placed, and how.
    int lastDay = 0;
    Difficulty how = Difficulty::FirstTry;
    /// The day it comes back to learn.
    int dueDay = 0;
};

/// The days an area waits in each box before it is due again.
inline constexpr std::array<int, 6> kBoxDays = {1, 2, 4, 8, 16, 32};
/// A learn round deals at most this many areas, of which at most `kNewPerRound` never placed.
inline constexpr std::size_t kLearnRoundSize = 12;
inline constexpr std::size_t kNewPerRound = 3;

/// An area's history after a placement on `today`: a first try moves it up one box (a new
/// area into the first), a miss or a hint sends it back to the first.
AreaHistory afterPlacement(const std::optional<AreaHistory>& before, Difficulty how, int today);

/// What a player knows of an area, for the map of what is known.
enum class Strength { NeverPlaced, Weak, Learning, Known };
Strength strengthOf(const std::optional<AreaHistory>& history);

/// The areas a learn round deals on `today` among `areaCount`: the due ones, weakest first
/// (lowest box, then the longest overdue, then catalogue order), then up to `kNewPerRound`
/// never placed, in catalogue order; `kLearnRoundSize` at most.
std::vector<int> learnDeck(const std::map<int, AreaHistory>& history, int areaCount, int today);

/// The first day after `today` on which an area comes due; none when none will.
std::optional<int> nextDueDay(const std::map<int, AreaHistory>& history, int today);

/// The word records.xml keeps for how an area went, and back.
std::string_view difficultyName(Difficulty how);
std::optional<Difficulty> difficultyNamed(std::string_view name);

/*
 * Pure functions over a spaced-repetition schedule: they keep no state, and the current day comes
 * in as a plain number. A placement turns an area's old record into a new one, and the deck and
 * next-day queries read a map of such records held by the caller. The name table at the top serves
 * both directions of the conversion between a difficulty and its stored word.
 */
#include "core/LearningSchedule.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr std::array<std::pair<Difficulty, std::string_view>, 3> kHowNames = {{
    {Difficulty::FirstTry, "firstTry"},
    {Difficulty::AfterMisses, "afterMisses"},
    {Difficulty::AfterHint, "afterHint"},
}};

} // namespace

AreaHistory afterPlacement(const std::optional<AreaHistory>& before, Difficulty how, int today) {
    const int top = static_cast<int>(kBoxDays.size());
    // In box 3, a first try on day 10 gives box 4, which waits 8 days, so it is due on day 18. The
    // top box 6 stays at 6.
    const int box = how == Difficulty::FirstTry ? std::min(before ? before->box + 1 : 1, top) : 1;
    return {box, today, how, today + kBoxDays[static_cast<std::size_t>(box - 1)]};
}

Strength strengthOf(const std::optional<AreaHistory>& history) {
    if (!history) {
        return Strength::NeverPlaced;
    }
    return history->box <= 2   ? Strength::Weak
           : history->box <= 4 ? Strength::Learning
                               : Strength::Known;
}

std::vector<int> learnDeck(const std::map<int, AreaHistory>& history, int areaCount, int today) {
    std::vector<int> due;
    for (const auto& [area, h] : history) {
        if (area < areaCount && h.dueDay <= today) {
            due.push_back(area);
        }
    }
    // A stable sort keeps equal areas in the map's ascending order, which is the last tie-break.
    std::stable_sort(due.begin(), due.end(), [&](int a, int b) {
        const AreaHistory& x = history.at(a);
        const AreaHistory& y = history.at(b);
        return std::tie(x.box, x.dueDay) < std::tie(y.box, y.dueDay);
    });
    if (due.size() > kLearnRoundSize) {
        due.resize(kLearnRoundSize);
    }
    std::size_t fresh = 0;
    // Due areas take their places first: with 11 of them, only one new area still fits.
    for (int area = 0; area < areaCount && fresh < kNewPerRound && due.size() < kLearnRoundSize;
         ++area) {
        if (!history.contains(area)) {
            due.push_back(area);
            ++fresh;
        }
    }
    return due;
}

std::optional<int> nextDueDay(const std::map<int, AreaHistory>& history, int today) {
    std::optional<int> next;
    for (const auto& entry : history) {
        const int day = entry.second.dueDay;
        // Areas already due today or earlier do not count.
        if (day > today && (!next || day < *next)) {
            next = day;
        }
    }
    return next;
}

std::string_view difficultyName(Difficulty how) {
    for (const auto& [value, name] : kHowNames) {
        if (value == how) {
            return name;
        }
    }
    return {};
}

std::optional<Difficulty> difficultyNamed(std::string_view name) {
    for (const auto& [value, text] : kHowNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

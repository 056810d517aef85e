/*
 * Holds the table of game modes and looks up its rows by mode number. The rows are built and
 * checked at compile time, then published as kModes, which modeInfo and, through it, modeButtonKey
 * read.
 */
#include "content/Modes.h"

#include "content/TableRows.h"

#include <cctype>

namespace content {

// The titles below are written in the order of `Language`.
static_assert(column(Language::Chinese) == 0 && column(Language::English) == 1);

namespace {

// A row's position is its mode number, which areasOf and saved games also use, so moving a row
// changes what those numbers mean.
constexpr std::array<ModeInfo, kModeCount> kModeRows = exactRows<ModeInfo, kModeCount>({
    {"ButtonSetting0", 115, true, 0, {"主要115个国家", "115 major countries"}},
    {"ButtonSetting1", 25, true, 0, {"主要25个国家", "25 major countries"}},
    {"ButtonSetting2Sea",
     25,
     false,
     2,
     {"主要的海洋/海湾/运河25处", "25 major oceans/bays/canals"}},
    {"ButtonSetting3River", 30, false, 3, {"主要的河流30处", "30 major rivers"}},
    {"ButtonSetting4Hu", 17, false, 4, {"主要的湖泊17处", "17 major lakes"}},
    {"ButtonSetting5Bandao", 20, false, 5, {"主要的半岛20处", "20 major peninsulas"}},
    {"ButtonSetting6Shan", 20, false, 6, {"主要的山脉/山峰20处", "20 major mountain ranges/peaks"}},
    {"ButtonSetting7Shamo", 17, false, 7, {"主要的沙漠17处", "17 major deserts"}},
});

// exactRows counts only rows; a row with too few titles still compiles, its missing ones left
// empty.
constexpr bool everyModeHasEveryTitle() {
    for (const ModeInfo& mode : kModeRows) {
        for (const std::string_view title : mode.titles) {
            if (title.empty()) {
                return false;
            }
        }
    }
    return true;
}
// A title left out for a language would show as nothing on its button.
static_assert(everyModeHasEveryTitle());

} // namespace

const std::array<ModeInfo, kModeCount> kModes = kModeRows;

// Throws std::out_of_range for a bad number; a negative one becomes a huge index in the cast.
const ModeInfo& modeInfo(int mode) {
    return kModes.at(static_cast<std::size_t>(mode));
}

std::string modeButtonKey(int mode) {
    std::string key(modeInfo(mode).button);
    for (char& c : key) {
        // toupper is undefined for negative char values, hence the cast to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

} // namespace content

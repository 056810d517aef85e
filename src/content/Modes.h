#pragma once

#include "content/Language.h"

#include <array>
#include <string>
#include <string_view>

namespace content {

/// One game mode: what the settings screen, a game and the baker need to know of it.
struct ModeInfo {
    /// The settings screen's button object that chooses it.
    std::string_view button;
    /// How many areas (pieces) a game of it has.
    int pieceCount;
    /// Its areas are countries: each piece shows its flag, the map gets no markers, and the
    /// hint speaks the country's name.
    bool countries;
    /// The mode whose lists hold its areas, pictures and spoken names: itself, or for a mode
    /// that repeats some areas of another (mode 1, 25 of mode 0's countries), that mode.
    int areasOf;
    /// Its title, per language (`column`).
    std::array<std::string_view, kLanguageCount> titles;
};

inline constexpr int kModeCount = 8;
/// Every mode, by number: the saved mode indexes this table.
extern const std::array<ModeInfo, kModeCount> kModes;

const ModeInfo& modeInfo(int mode);
/// Whether a saved mode number names a mode.
inline bool isMode(int mode) {
    return mode >= 0 && mode < kModeCount;
}
/// The upper-cased button name, as the button dispatch compares it.
std::string modeButtonKey(int mode);

} // namespace content

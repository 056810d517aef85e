#pragma once

#include <nlohmann/json.hpp>

namespace game {

/// Every visible text, button and panel of the shown screens with its box on the screen, for
/// tools that check that nothing overlaps, nothing is cut and every text is large enough:
/// `[{"name": "MAP/TimeText", "kind": "text"|"button"|"panel"|"label", "box": [x0, y0, x1,
/// y1], "capHeightPx": h}]`, in device pixels from the bottom left. A text's box is its ink,
/// measured with the game's font; map names are "label"s. Without the font, texts are left
/// out (logged once).
nlohmann::json screenLayoutJson();

} // namespace game

#pragma once

#include "engine/TextLabel.h"
#include "render/text/FontFace.h"
#include "render/text/TextMeasure.h"

#include <optional>

/// The game's font, read once; nullptr when it cannot be read (logged once).
const render::FontFace* gameFont();

/// Where a label's ink lies about its anchor and how tall its capitals stand, in the label's
/// own units, measured with the game's font; none without the font or for an empty text.
std::optional<render::TextExtent> inkOf(const engine::TextLabel& label);

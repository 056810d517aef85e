#pragma once

#include "render/text/FontFace.h"

#include <cstdint>

namespace render {

/// A rim round a glyph, as eight copies of it `radius` pixels away (to the sides, above,
/// below and at the corners) drawn one over another at `alpha` would make it: each pixel
/// holds what those copies cover together, 1 - (1 - alpha * c1) ... (1 - alpha * c8). Drawn
/// once in the rim's colour at full alpha, it looks as the eight copies did, in one pass.
/// The bitmap is larger by the radius, rounded up, on every side.
GlyphBitmap haloOf(const GlyphBitmap& glyph, float radius, std::uint8_t alpha);

} // namespace render

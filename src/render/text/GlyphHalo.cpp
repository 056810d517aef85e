/*
 * Builds the rim by asking, for each pixel of an enlarged bitmap, how much of it eight shifted
 * copies leave uncovered. `haloOf` samples the glyph once per copy through `coverageAt`, which
 * blends neighbouring pixels so that a fractional radius works.
 */
#include "render/text/GlyphHalo.h"

#include <array>
#include <cmath>
#include <utility>

namespace render {

namespace {

// Coverage between pixel centres, as a texture's linear filtering reads it; none outside.
float coverageAt(const GlyphBitmap& glyph, float x, float y) {
    // Rounds down, not towards zero: x = -0.25 blends pixels -1 and 0 with 0.75 on the latter, so
    // edges fade out evenly.
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    const auto at = [&](int px, int py) -> float {
        if (px < 0 || py < 0 || px >= glyph.width || py >= glyph.height) {
            return 0;
        }
        return static_cast<float>(glyph.pixels[static_cast<std::size_t>(py * glyph.width + px)]) /
               255.f;
    };
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

constexpr std::array<std::pair<int, int>, 8> kCopies = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

} // namespace

GlyphBitmap haloOf(const GlyphBitmap& glyph, float radius, std::uint8_t alpha) {
    // A radius of 1.5 gives a margin of 2, turning a 10 x 12 glyph into 14 x 16.
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphBitmap halo;
    if (glyph.width == 0 || glyph.height == 0) {
        return halo;
    }
    halo.width = glyph.width + 2 * margin;
    halo.height = glyph.height + 2 * margin;
    halo.offsetX = glyph.offsetX - margin;
    halo.offsetY = glyph.offsetY - margin;
    halo.pixels.resize(static_cast<std::size_t>(halo.width * halo.height));
    const float a = static_cast<float>(alpha) / 255.f;
    for (int y = 0; y < halo.height; ++y) {
        for (int x = 0; x < halo.width; ++x) {
            // This pixel in the glyph's own coordinates; a copy moved by d shows the glyph's
            // coverage at the pixel minus d.
            const float gx = static_cast<float>(x - margin), gy = static_cast<float>(y - margin);
            float clear = 1;
            for (const auto& [dx, dy] : kCopies) {
                // Two copies fully covering a pixel at alpha 51 (0.2) leave 0.8 * 0.8 = 0.64
                // clear, stored as 92. The product stays within 0 to 1, so the result fits a byte.
                clear *= 1 - a * coverageAt(glyph, gx - static_cast<float>(dx) * radius,
                                            gy - static_cast<float>(dy) * radius);
            }
            halo.pixels[static_cast<std::size_t>(y * halo.width + x)] =
                static_cast<std::uint8_t>(std::lround((1 - clear) * 255));
        }
    }
    return halo;
}

} // namespace render

/*
 * Caches glyph bitmaps in one alpha texture: a lookup returns the stored entry, or rasterises the
 * glyph, packs it and uploads it. When packing fails the caller gets nullptr and must draw what it
 * has before resetting, because a reset drops every entry and may reallocate the texture.
 */
#include "render/gl/GlyphAtlas.h"

#include "render/gl/TextureSampling.h"
#include "render/text/FontFace.h"
#include "render/text/GlyphHalo.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {
// One empty texel around every bitmap keeps linear filtering from reading a neighbour.
constexpr int kPad = 1;
} // namespace

GlyphAtlas::GlyphAtlas(const FontFace& face, int firstSize, int largestSize)
    : face_(face), largestSize_(largestSize), packer_(firstSize) {
    glGenTextures(1, &texture_);
    makeTexture(firstSize);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

void GlyphAtlas::makeTexture(int size) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, size, size, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
    sampleLinearClamped();
}

void GlyphAtlas::reset() {
    entries_.clear();
    // Growth happens only after a failed insert: from 512 with a largest of 1500, the sizes go
    // 1024, then 1500.
    if (full_ && packer_.size() < largestSize_) {
        packer_ = ShelfPacker(std::min(2 * packer_.size(), largestSize_));
        makeTexture(packer_.size());
    }
    full_ = false;
    packer_.reset();
}

const GlyphEntry* GlyphAtlas::find(int glyph, int pixelHeight, GlyphRim rim) {
    // Glyph 5 at height 20 with a rim of 12 eighths and alpha 255 gives 0x5'0014'0CFF.
    const std::uint64_t key = (static_cast<std::uint64_t>(glyph) << 32) |
                              (static_cast<std::uint64_t>(pixelHeight & 0xffff) << 16) |
                              (static_cast<std::uint64_t>(rim.eighths & 0xff) << 8) | rim.alpha;
    if (auto it = entries_.find(key); it != entries_.end()) {
        return &it->second;
    }
    GlyphBitmap bitmap = face_.rasterise(glyph, static_cast<float>(pixelHeight));
    if (rim.eighths > 0) {
        bitmap = haloOf(bitmap, static_cast<float>(rim.eighths) / 8, rim.alpha);
    }
    GlyphEntry entry{0, 0, 0, 0, bitmap.width, bitmap.height, bitmap.offsetX, bitmap.offsetY};
    if (bitmap.width > 0) {
        const int w = bitmap.width + 2 * kPad, h = bitmap.height + 2 * kPad;
        const auto place = packer_.insert(w, h);
        if (!place) {
            // Nothing is stored or counted, so asking again after the reset rasterises anew.
            full_ = true;
            return nullptr;
        }
        // The zero border is uploaded too, since a reset without growth leaves old pixels in the
        // texture.
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(w * h), 0);
        for (int row = 0; row < bitmap.height; ++row) {
            const auto* from = bitmap.pixels.data() + row * bitmap.width;
            std::copy(from, from + bitmap.width, padded.begin() + (row + kPad) * w + kPad);
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are tightly packed; at the default alignment of 4, a 7-byte row would be read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, w, h, GL_ALPHA, GL_UNSIGNED_BYTE,
                        padded.data());
        const float size = static_cast<float>(packer_.size());
        entry.u0 = static_cast<float>(place->x + kPad) / size;
        entry.v0 = static_cast<float>(place->y + kPad) / size;
        entry.u1 = static_cast<float>(place->x + kPad + bitmap.width) / size;
        entry.v1 = static_cast<float>(place->y + kPad + bitmap.height) / size;
    }
    ++rasterised_;
    // Later insertions don't move map elements, so the pointer holds until the reset.
    return &entries_.emplace(key, entry).first->second;
}

} // namespace render

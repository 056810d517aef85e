#pragma once

#include "render/text/ShelfPacker.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>

namespace render {

class FontFace;

/// Where a glyph lies in the atlas and how it sits on the pen, at one pixel height.
struct GlyphEntry {
    float u0, v0, u1, v1; // texture coordinates of its bitmap, v down
    int width, height;    // pixels; 0 for glyphs with no ink (space)
    int offsetX, offsetY; // top-left corner from the pen, pixels, y down
};

/// A rim round a glyph (see haloOf): its radius in eighths of a pixel, and its alpha. A radius
/// of 0 is the glyph itself.
struct GlyphRim {
    int eighths = 0;
    std::uint8_t alpha = 0;
};

/// An alpha texture of glyphs, rasterised on first use at the pixel height asked for, so
/// only what is shown is ever made (a CJK font has tens of thousands of glyphs). It starts
/// small and grows as the text shown needs: most screens need a corner of the largest.
class GlyphAtlas {
  public:
    /// A square texture of `firstSize` texels for glyphs of `face`, doubled when it runs
    /// full up to `largestSize`.
    GlyphAtlas(const FontFace& face, int firstSize, int largestSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph at an integer pixel height, or its rim, made on first use; nullptr when the
    /// atlas is full: draw what uses it, `reset`, and ask again.
    const GlyphEntry* find(int glyph, int pixelHeight, GlyphRim rim = {});
    /// Forgets every glyph; when the atlas ran full, it is twice the size after (up to the
    /// largest), so nothing may still refer to it.
    void reset();
    int size() const { return packer_.size(); }
    GLuint texture() const { return texture_; }
    /// How many glyphs were rasterised since the start.
    std::uint64_t rasterised() const { return rasterised_; }

  private:
    void makeTexture(int size);

    const FontFace& face_;
    const int largestSize_;
    bool full_ = false;
    ShelfPacker packer_;
    GLuint texture_ = 0;
    std::unordered_map<std::uint64_t, GlyphEntry> entries_;
    std::uint64_t rasterised_ = 0;
};

} // namespace render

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

/// An alpha texture of glyphs, rasterised on first use at the pixel height asked for, so
/// only what is shown is ever made (a CJK font has tens of thousands of glyphs).
class GlyphAtlas {
  public:
    /// A square texture of `size` texels for glyphs of `face`.
    GlyphAtlas(const FontFace& face, int size);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph at an integer pixel height, made on first use; nullptr when the atlas is
    /// full: draw what uses it, `reset`, and ask again.
    const GlyphEntry* find(int glyph, int pixelHeight);
    /// Forgets every glyph.
    void reset();
    GLuint texture() const { return texture_; }
    /// How many glyphs were rasterised since the start.
    std::uint64_t rasterised() const { return rasterised_; }

  private:
    const FontFace& face_;
    ShelfPacker packer_;
    GLuint texture_ = 0;
    std::unordered_map<std::uint64_t, GlyphEntry> entries_;
    std::uint64_t rasterised_ = 0;
};

} // namespace render

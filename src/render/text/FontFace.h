#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace render {

/// A glyph's coverage image: one byte per pixel, rows top to bottom. The offsets place its
/// top-left corner relative to the pen on the baseline, in pixels, y growing downwards.
struct GlyphBitmap {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
};

/// A rectangle in pixels, y up.
struct GlyphBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// One face of an OpenType (CFF) font file, read with stb_truetype once checked. Sizes are
/// pixel heights: the distance from the deepest descender to the highest ascender.
class FontFace {
  public:
    /// Reads face `faceIndex` of `file` (a collection may hold several); nullptr, with the
    /// reason in `error`, when the file cannot be read, holds no such face or is damaged
    /// (checkFont): only OpenType (CFF) outlines are read.
    static std::unique_ptr<FontFace> load(const std::string& file, int faceIndex,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The glyph for a code point; 0 (the font's "missing" glyph) when it has none.
    int glyphIndex(char32_t codePoint) const;
    /// The ascender as a share of the pixel height (0 to 1); the rest lies below the baseline.
    float ascentShare() const { return ascentShare_; }
    /// How far the pen moves after `glyph`, and the kerning before `next`, in pixels.
    float advance(int glyph, float pixelHeight) const;
    float kerning(int glyph, int next, float pixelHeight) const;
    /// The glyph's ink at a pixel height: its box relative to the pen on the baseline, in
    /// pixels, y up; all zero for a glyph without ink (a space).
    GlyphBox inkBox(int glyph, float pixelHeight) const;
    /// Renders `glyph` at a pixel height.
    GlyphBitmap rasterise(int glyph, float pixelHeight) const;

  private:
    FontFace() = default;
    float scale(float pixelHeight) const { return pixelHeight / unitsHeight_; }

    std::vector<unsigned char> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float unitsHeight_ = 1; // ascender minus descender, in font units
    float ascentShare_ = 0.8f;
    int glyphCount_ = 0;
};

} // namespace render

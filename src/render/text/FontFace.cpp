#include "render/text/FontFace.h"

#include <stb/stb_truetype.h>

#include <filesystem>
#include <fstream>

namespace render {

std::unique_ptr<FontFace> FontFace::load(const std::string& file, int faceIndex,
                                         std::string& error) {
    // One read of the whole file: going through it a character at a time costs a call per
    // byte in the browser build.
    std::error_code notRegular;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, notRegular)) {
        in.open(file, std::ios::binary | std::ios::ate);
    }
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::unique_ptr<FontFace> face(new FontFace());
    if (size >= 0) {
        face->bytes_.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(face->bytes_.data()), size);
    }
    if (size < 0 || !in) {
        error = "cannot read " + file;
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes_.data(), faceIndex);
    face->info_ = std::make_unique<stbtt_fontinfo>();
    if (offset < 0 || !stbtt_InitFont(face->info_.get(), face->bytes_.data(), offset)) {
        error = file + " has no font face " + std::to_string(faceIndex);
        return nullptr;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(face->info_.get(), &ascent, &descent, &lineGap);
    if (ascent - descent <= 0) {
        error = file + " has no vertical metrics";
        return nullptr;
    }
    face->unitsHeight_ = static_cast<float>(ascent - descent);
    face->ascentShare_ = static_cast<float>(ascent) / face->unitsHeight_;
    return face;
}

FontFace::~FontFace() = default;

int FontFace::glyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
}

float FontFace::advance(int glyph, float pixelHeight) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance) * scale(pixelHeight);
}

float FontFace::kerning(int glyph, int next, float pixelHeight) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), glyph, next)) *
           scale(pixelHeight);
}

GlyphBox FontFace::inkBox(int glyph, float pixelHeight) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(info_.get(), glyph, &x0, &y0, &x1, &y1)) {
        return {};
    }
    const float s = scale(pixelHeight);
    return {static_cast<float>(x0) * s, static_cast<float>(y0) * s, static_cast<float>(x1) * s,
            static_cast<float>(y1) * s};
}

GlyphBitmap FontFace::rasterise(int glyph, float pixelHeight) const {
    GlyphBitmap out;
    const float s = scale(pixelHeight);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, s, s, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.offsetX = x0;
    out.offsetY = y0;
    if (out.width <= 0 || out.height <= 0) {
        out.width = out.height = 0;
        return out;
    }
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    stbtt_MakeGlyphBitmap(info_.get(), out.pixels.data(), out.width, out.height, out.width, s, s,
                          glyph);
    return out;
}

} // namespace render

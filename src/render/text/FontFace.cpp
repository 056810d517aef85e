#include "render/text/FontFace.h"

#include "render/text/FontCheck.h"
#include "render/text/StbFontSetUp.h"

#include <stb/stb_truetype.h>

#include <cstdio>
#include <filesystem>

namespace render {

namespace {
/// The widest or tallest a glyph may be, in pixel heights (the widest CJK glyphs, accents
/// and swashes stay well within it).
constexpr float kMostGlyphSpan = 4;

bool readWholeFile(const std::string& file, std::vector<unsigned char>& bytes) {
    std::error_code notRegular;
    if (!std::filesystem::is_regular_file(file, notRegular)) {
        return false;
    }
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        return false;
    }
    bool read = std::fseek(in, 0, SEEK_END) == 0;
    const long size = read ? std::ftell(in) : -1;
    read = size >= 0 && std::fseek(in, 0, SEEK_SET) == 0;
    if (read) {
        bytes.resize(static_cast<std::size_t>(size));
        read = std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    }
    std::fclose(in);
    return read;
}
} // namespace

std::unique_ptr<FontFace> FontFace::load(const std::string& file, int faceIndex,
                                         std::string& error) {
    // One read of the whole file, through stdio: a stream would bring the locale machinery
    // into the browser build, and going a character at a time costs a call per byte there.
    std::unique_ptr<FontFace> face(new FontFace());
    if (!readWholeFile(file, face->bytes_)) {
        error = "cannot read " + file;
        return nullptr;
    }
    // The reader trusts every offset in the file: a damaged one is refused before it reads.
    const FontCheck check = checkFont(face->bytes_, faceIndex);
    if (!check.outline) {
        error = file + " is damaged (" + check.problem + ")";
        return nullptr;
    }
    face->info_ = std::make_unique<stbtt_fontinfo>();
    if (!setUpStbFont(*face->info_, face->bytes_.data(), *check.outline)) {
        error = file + " is damaged (outlines pointing outside their table)";
        return nullptr;
    }
    face->glyphCount_ = check.outline->glyphCount;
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
    // A damaged character map may name a glyph the font does not have.
    const int glyph = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
    return glyph < glyphCount_ ? glyph : 0;
}

float FontFace::advance(int glyph, float pixelHeight) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    // Metrics come in font units; the scaled advance is left unrounded.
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
    // A glyph far larger than its size asks for is damaged: it is drawn as nothing.
    const int most = static_cast<int>(kMostGlyphSpan * pixelHeight) + 2;
    if (out.width <= 0 || out.height <= 0 || out.width > most || out.height > most) {
        out.width = out.height = 0;
        return out;
    }
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    stbtt_MakeGlyphBitmap(info_.get(), out.pixels.data(), out.width, out.height, out.width, s, s,
                          glyph);
    return out;
}

} // namespace render

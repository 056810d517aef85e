/*
 * Turns a UTF-8 string into glyphs placed around an anchor. A first pass counts the line feeds to
 * find the top baseline; a second decodes, kerns and advances a pen along each line. A line is
 * shifted for its alignment only when it ends, because its width is not known before that.
 */
#include "render/text/TextLayout.h"

#include "render/text/FontFace.h"
#include "render/text/Utf8.h"

namespace render {

void layoutText(const FontFace& face, std::string_view text, float pixelHeight, TextAlign align,
                std::vector<PlacedGlyph>& out) {
    out.clear();
    int lines = 1;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    const float share = align == TextAlign::Left ? 0.f : align == TextAlign::Center ? 0.5f : 1.f;
    // Two lines at 20 pixels with an ascent share of 0.8 start at 20 - 16 = 4, and the second
    // baseline lies at -16.
    float baseline = static_cast<float>(lines) * pixelHeight / 2 - face.ascentShare() * pixelHeight;
    std::size_t lineStart = 0; // index in `out` of the current line's first glyph
    float pen = 0;
    int previous = -1;
    const auto endLine = [&] {
        for (std::size_t i = lineStart; i < out.size(); ++i) {
            out[i].x -= pen * share;
        }
        lineStart = out.size();
        pen = 0;
        previous = -1;
        baseline -= pixelHeight;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char32_t cp = nextCodePoint(text, at);
        if (cp == U'\r') {
            continue;
        }
        if (cp == U'\n') {
            endLine();
            continue;
        }
        const int glyph = face.glyphIndex(cp);
        if (previous >= 0) {
            pen += face.kerning(previous, glyph, pixelHeight);
        }
        out.push_back({glyph, pen, baseline});
        pen += face.advance(glyph, pixelHeight);
        previous = glyph;
    }
    // The last line has no line feed to close it, so it is aligned here.
    endLine();
}

} // namespace render

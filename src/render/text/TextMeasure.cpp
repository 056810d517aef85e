/*
 * Measures a text by laying it out with layoutText and uniting the ink boxes of the placed glyphs.
 * A second pass over the same string sorts its characters into Chinese and other ones, which
 * decides whose height is reported as capHeight.
 */
#include "render/text/TextMeasure.h"

#include "render/text/TextLayout.h"
#include "render/text/Utf8.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {

// CJK radicals, punctuation, ideographs and the full-width forms.
bool isChinese(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

} // namespace

TextExtent measureText(const FontFace& face, std::string_view text, float pixelHeight,
                       TextAlign align) {
    TextExtent out;
    std::vector<PlacedGlyph> placed;
    layoutText(face, text, pixelHeight, align, placed);
    bool any = false;
    for (const PlacedGlyph& g : placed) {
        const GlyphBox box = face.inkBox(g.glyph, pixelHeight);
        // A glyph without ink, such as a space, must not stretch the union to its pen position.
        if (box.x1 <= box.x0 || box.y1 <= box.y0) {
            continue;
        }
        const GlyphBox at{g.x + box.x0, g.baseline + box.y0, g.x + box.x1, g.baseline + box.y1};
        // The first inked box replaces the initial one, so the anchor itself does not count as
        // ink.
        out.ink = any ? GlyphBox{std::min(out.ink.x0, at.x0), std::min(out.ink.y0, at.y0),
                                 std::max(out.ink.x1, at.x1), std::max(out.ink.y1, at.y1)}
                      : at;
        any = true;
    }
    // Signs ("+", "←") stand with the Latin letters: their size is the capital's.
    bool other = false;
    float chinese = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t cp = nextCodePoint(text, at);
        if (isChinese(cp)) {
            const GlyphBox box = face.inkBox(face.glyphIndex(cp), pixelHeight);
            chinese = std::max(chinese, box.y1 - box.y0);
        } else if (cp != U'\n' && cp != U'\r' && cp != U' ') {
            other = true;
        }
    }
    const GlyphBox capital = face.inkBox(face.glyphIndex(U'H'), pixelHeight);
    const float capitalHeight = capital.y1 - capital.y0;
    // With a capital 14 pixels high and a tallest Chinese glyph of 18, a mixed text gives 14 and a
    // purely Chinese one 18. A text of nothing but spaces and line breaks gives 0.
    out.capHeight = !other        ? chinese
                    : chinese > 0 ? std::min(capitalHeight, chinese)
                                  : capitalHeight;
    return out;
}

} // namespace render

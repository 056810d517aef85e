#pragma once

#include "render/DrawList.h"

#include <string_view>
#include <vector>

namespace render {

class FontFace;

/// One glyph placed by the layout: where its pen sits on its baseline, in pixels, relative
/// to the text's anchor, y up.
struct PlacedGlyph {
    int glyph;
    float x;
    float baseline;
};

/// Lays out UTF-8 text at a pixel height: lines break at LF (CR is ignored) and lie one
/// pixel height apart; each line is aligned about x = 0 and the block is centred on y = 0.
/// Replaces the contents of `out`.
void layoutText(const FontFace& face, std::string_view text, float pixelHeight, TextAlign align,
                std::vector<PlacedGlyph>& out);

} // namespace render

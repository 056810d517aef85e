#pragma once

#include "render/DrawList.h"
#include "render/text/FontFace.h"

#include <string_view>

namespace render {

/// Where a laid-out text's ink lies and how tall its letters stand, in pixels.
struct TextExtent {
    /// The ink of every glyph, relative to the text's anchor (as `layoutText` places it), y up;
    /// all zero for a text without ink.
    GlyphBox ink;
    /// The height of a capital letter at the text's size, or of its tallest Chinese glyph for
    /// a text all in Chinese; the smaller of the two for a text of both. Signs ("+", "←")
    /// count with the letters.
    float capHeight = 0;
};

/// Measures a text laid out as `layoutText` lays it out.
TextExtent measureText(const FontFace& face, std::string_view text, float pixelHeight,
                       TextAlign align);

} // namespace render

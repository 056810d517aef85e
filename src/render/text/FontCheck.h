#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace render {

/// Where the parts of one face of a font file lie, once checked.
struct FontOutline {
    std::uint32_t faceOffset = 0;
    std::uint32_t cffOffset = 0, cffLength = 0;
    int glyphCount = 0;
};

/// A font file checked as far as stb_truetype reads it, since the reader trusts every offset
/// and count it finds: the table directory and every table within the file, the character
/// map the reader picks, the metrics for every glyph, and the kerning tables it walks. The
/// outlines must be OpenType's (CFF); their own offsets are checked by setUpStbFont.
struct FontCheck {
    std::optional<FontOutline> outline;
    std::string problem;
};
FontCheck checkFont(std::span<const unsigned char> file, int faceIndex);

} // namespace render

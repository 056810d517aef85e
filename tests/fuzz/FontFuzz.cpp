// Feeds arbitrary bytes to the font reader as the game's font: it is refused, or its glyphs
// are found, measured, kerned and drawn, without a crash.

#include "FuzzInput.h"

#include "render/text/FontFace.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto face = render::FontFace::load(
        fuzz::asFile({reinterpret_cast<const char*>(data), size}, "font.otf"), 0, error);
    if (!face) {
        fuzz::require(!error.empty());
        return 0;
    }
    const int before = face->glyphIndex('A');
    for (const char32_t c : U"Terragrid 115 主要国家，。") {
        const int glyph = face->glyphIndex(c);
        (void)face->advance(glyph, 24);
        (void)face->kerning(before, glyph, 24);
        (void)face->rasterise(glyph, 24);
    }
    return 0;
}

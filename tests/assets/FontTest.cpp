// The baked font draws every character the game can show.
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"
#include "content/Modes.h"
#include "render/text/Utf8.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

namespace {

// Malformed bytes come back as U+FFFD, so a broken string is tested for the glyph of that
// character.
std::vector<int> codePoints(std::string_view text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(static_cast<int>(render::nextCodePoint(text, i)));
    }
    return out;
}

// Gathers the interface strings, mode titles and area names of each language, then adds the
// printable ASCII characters as strings of their own, so that these are tested whether or not a
// listed text uses them.
std::vector<std::string> gameStrings() {
    std::vector<std::string> out;
    for (const content::LanguageInfo& language : content::kLanguages) {
        const content::UiStrings& ui = *language.strings;
        for (const std::string_view s :
             {ui.titleBase, ui.basic, ui.setting, ui.mode, ui.timer, ui.congratulation,
              ui.leaveQuestion, ui.leave, ui.keepPlaying}) {
            out.emplace_back(s);
        }
        for (int mode = 0; mode < content::kModeCount; ++mode) {
            out.emplace_back(content::modeInfo(mode).titles[content::column(language.language)]);
            for (int i = 0; i < content::areaCount(mode); ++i) {
                out.emplace_back(content::areaName(mode, i, language.language));
            }
        }
    }
    // '~' is 126, so the last increment gives 127, which still fits a signed char and ends the
    // loop.
    for (char c = ' '; c <= '~'; ++c) {
        out.emplace_back(1, c);
    }
    return out;
}

TEST(BakedFont, HasAGlyphForEveryCharacterOfEveryString) {
    const std::string file = assets_test::manifest().at("font");
    // stb_truetype keeps a pointer into this buffer and reads from it at each lookup, so `bytes`
    // has to outlive `font`.
    const std::vector<std::byte> bytes = assets_test::readBytes(assets_test::assetsDir() / file);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0)));
    for (const std::string& text : gameStrings()) {
        for (const int cp : codePoints(text)) {
            // stb_truetype returns index 0, the missing-glyph box, for a code point the font does
            // not map.
            EXPECT_NE(stbtt_FindGlyphIndex(&font, cp), 0)
                << "no glyph for U+" << std::hex << cp << " in " << text;
        }
    }
}

} // namespace

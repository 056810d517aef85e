// The baked font draws every character the game can show.
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"
#include "content/UiStrings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

namespace {

std::vector<int> codePoints(std::string_view text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        int cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            cp = (cp << 6) |
                 (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::vector<std::string> gameStrings() {
    std::vector<std::string> out;
    for (const bool chinese : {true, false}) {
        const content::UiStrings& ui = content::uiStrings(chinese);
        for (const std::string_view s :
             {ui.titleBase, ui.basic, ui.setting, ui.mode, ui.timer, ui.congratulation}) {
            out.emplace_back(s);
        }
        out.insert(out.end(), ui.subTitles.begin(), ui.subTitles.end());
        for (int mode = 0; mode < content::kModeCount; ++mode) {
            for (int i = 0; i < content::areaCount(mode); ++i) {
                out.emplace_back(content::areaName(mode, i, chinese));
            }
        }
    }
    for (char c = ' '; c <= '~'; ++c) {
        out.emplace_back(1, c);
    }
    return out;
}

TEST(BakedFont, HasAGlyphForEveryCharacterOfEveryString) {
    const std::string file = assets_test::manifest().at("font");
    const std::vector<std::byte> bytes = assets_test::readBytes(assets_test::assetsDir() / file);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0)));
    for (const std::string& text : gameStrings()) {
        for (const int cp : codePoints(text)) {
            EXPECT_NE(stbtt_FindGlyphIndex(&font, cp), 0)
                << "no glyph for U+" << std::hex << cp << " in " << text;
        }
    }
}

} // namespace

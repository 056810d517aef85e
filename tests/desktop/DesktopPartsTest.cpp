// The desktop program's own pure parts: locale names, command line, keys, text layout,
// packing.

#include "platform/common/LocaleLanguage.h"
#include "platform/sdl/DesktopOptions.h"
#include "platform/sdl/SdlInput.h"

#include "render/text/FontFace.h"
#include "render/text/ShelfPacker.h"
#include "render/text/TextLayout.h"
#include "render/text/Utf8.h"
#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <random>

// Chinese is split by script: a region of TW or HK, or a Hant or TW part inside the language
// string itself, gives traditional, and the other zh cases, bare zh among them, give simplified.
// The region does not matter for fr with CA, nor the letters' case for EN. An empty locale falls
// back to English, while a language without a name in the table gives Unknown.
TEST(DeviceLanguage, LocalesBecomeThePlatformsLanguageNames) {
    struct Case {
        const char* language;
        const char* region;
        const char* name;
    };
    for (const Case& c : std::initializer_list<Case>{{"zh", "CN", "ChineseSimplified"},
                                                     {"zh", "SG", "ChineseSimplified"},
                                                     {"zh-Hans", "", "ChineseSimplified"},
                                                     {"zh", "", "ChineseSimplified"},
                                                     {"zh", "TW", "ChineseTraditional"},
                                                     {"zh", "HK", "ChineseTraditional"},
                                                     {"zh-Hant", "", "ChineseTraditional"},
                                                     {"zh_TW", "", "ChineseTraditional"},
                                                     {"en", "US", "English"},
                                                     {"EN", "", "English"},
                                                     {"ja", "JP", "Japanese"},
                                                     {"fr", "CA", "French"},
                                                     {"", "", "English"},
                                                     {"tlh", "", "Unknown"}}) {
        EXPECT_EQ(languageForLocale(c.language, c.region), c.name)
            << c.language << " / " << c.region;
    }
}

// A tag carries its region or script after a hyphen in one string, unlike the pair that
// languageForLocale takes. A platform name is accepted as well and comes back unchanged.
TEST(DeviceLanguage, TheDesktopOptionTakesNamesAndLanguageTags) {
    for (const auto& [given, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"zh-CN", "ChineseSimplified"},
             {"zh-Hans", "ChineseSimplified"},
             {"zh-TW", "ChineseTraditional"},
             {"en-US", "English"},
             {"ja", "Japanese"},
             {"ChineseSimplified", "ChineseSimplified"},
             {"English", "English"}}) {
        EXPECT_EQ(languageForNameOrTag(given), name) << given;
    }
}

TEST(DesktopOptions, ReadsEveryOptionAndRefusesMistakes) {
    std::string error;
    const auto o =
        DesktopOptions::parse({"--seed", "7", "--size", "800x450", "--data-dir", "/d",
                               "--device-language", "ChineseSimplified", "--script", "s.txt",
                               "--screenshot", "f.png", "--frames", "3", "--seconds", "2.5"},
                              error);
    // Parsing gives an empty result on a mistake and puts the reason in `error`, so this must stop
    // the test before the result is dereferenced below.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 450);
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->deviceLanguage, "ChineseSimplified");
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->screenshot, "f.png");
    EXPECT_EQ(o->frames, 3);
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_TRUE(o->offscreen) << "a screenshot run shows no window";

    // The mistakes are a value missing at the end of the line, a value that is no number, a size
    // without its height, a zero width, a zero frame count or time, letters trailing a number, and
    // an unknown option.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--seed"},
                                                {"--seed", "x"},
                                                {"--size", "800"},
                                                {"--size", "0x10"},
                                                {"--frames", "0"},
                                                {"--seconds", "0"},
                                                {"--seconds", "2s"},
                                                {"--script"},
                                                {"--fly"}}) {
        EXPECT_FALSE(DesktopOptions::parse(bad, error)) << bad.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // Ten well-formed bytes come first: sequences of one, two, three and four bytes, giving four
    // code points. The four bytes after them are malformed (C0 AF is overlong, E4 B8 lacks its
    // third byte) and give four replacements, so eight code points are expected.
    const std::string text = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8C\x8D\xC0\xAF\xE4\xB8";
    std::vector<char32_t> got;
    // The loop has no step of its own: nextCodePoint moves `at` past what it read. It must consume
    // at least one byte even of malformed text, or the loop would not end.
    for (std::size_t at = 0; at < text.size();) {
        got.push_back(render::nextCodePoint(text, at));
    }
    // An overlong pair and a cut sequence each give replacements, one per byte skipped.
    EXPECT_EQ(got,
              (std::vector<char32_t>{U'A', 0xE9, 0x4E2D, 0x1F30D, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(ShelfPacker, PacksWithoutOverlapUntilFullAndStartsAgain) {
    render::ShelfPacker packer(64);
    std::vector<render::ShelfPacker::Rect> placed;
    // An insert that finds no room returns an empty result, which ends the loop.
    while (auto r = packer.insert(20, 15)) {
        placed.push_back(*r);
    }
    EXPECT_EQ(placed.size(), 12u); // 3 a row, 4 rows in 64 x 64
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& a = placed[i];
        EXPECT_LE(a.x + a.width, 64);
        EXPECT_LE(a.y + a.height, 64);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& b = placed[j];
            // Two rectangles are apart if, on either axis, one ends at or before the other's
            // start. Equality counts as apart, so neighbours may touch.
            EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                        b.y + b.height <= a.y);
        }
    }
    // One unit wider than the packer itself, so no amount of free room could take it.
    EXPECT_FALSE(packer.insert(65, 1));
    // A rectangle of the full 64 x 64 fits only if nothing is left of the twelve placed before,
    // which shows that reset frees the whole area.
    packer.reset();
    EXPECT_TRUE(packer.insert(64, 64));
}

// Lays text out at size 20 in a font that has Latin and Chinese glyphs. The size is written both
// in layout and in lineEnd, and the expected numbers in the tests follow from it, so the three
// must change together.
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // The file is a collection of several fonts, and the 2 picks one by its index, counted
        // from 0. The font must be installed at this path: otherwise the ASSERT below fails and
        // the test's body is not run.
        font_ = render::FontFace::load("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2,
                                       error);
        ASSERT_TRUE(font_) << error;
    }
    std::vector<render::PlacedGlyph> layout(const char* text, render::TextAlign align) {
        std::vector<render::PlacedGlyph> out;
        render::layoutText(*font_, text, 20, align, out);
        return out;
    }
    // Where the pen stands after glyph `last`: its origin plus its advance. This is the line's end
    // for alignment, which need not be where the ink ends.
    float lineEnd(const std::vector<render::PlacedGlyph>& glyphs, std::size_t last) {
        return glyphs[last].x + font_->advance(glyphs[last].glyph, 20);
    }
    std::unique_ptr<render::FontFace> font_;
};

TEST_F(TextLayoutTest, AlignsEachLineAboutTheAnchor) {
    const auto left = layout("Chad", render::TextAlign::Left);
    const auto centre = layout("Chad", render::TextAlign::Center);
    const auto right = layout("Chad", render::TextAlign::Right);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_FLOAT_EQ(left.front().x, 0);
    EXPECT_NEAR(centre.front().x, -lineEnd(centre, 3), 1e-3);
    EXPECT_NEAR(lineEnd(right, 3), 0, 1e-3);
}

TEST_F(TextLayoutTest, LinesBreakAtLineFeedIgnoreCarriageReturnAndCentreAsABlock) {
    const auto glyphs = layout("Terra\r\ngrid", render::TextAlign::Center);
    // Five glyphs for the first line and four for the second, so glyphs[5] and glyphs[8] below are
    // the first and last of "grid".
    ASSERT_EQ(glyphs.size(), 9u); // no glyph for CR or LF
    const float first = glyphs.front().baseline, second = glyphs.back().baseline;
    // World y grows upwards, so the first line has the greater baseline. The lines are one font
    // size apart.
    EXPECT_FLOAT_EQ(first - second, 20);
    // The two line boxes together span [-20, 20]: ascender above the first baseline.
    EXPECT_NEAR(first + font_->ascentShare() * 20, 20, 1e-3);
    EXPECT_NEAR(glyphs[5].x, -lineEnd(glyphs, 8), 1e-3);
    const auto single = layout("grid", render::TextAlign::Center);
    // A single line's box is 20 high and centred on the anchor, spanning [-10, 10], so its top is
    // at 10 where the two-line block's was at 20.
    EXPECT_NEAR(single.front().baseline + font_->ascentShare() * 20, 10, 1e-3);
    EXPECT_NEAR(single.front().x, glyphs[5].x, 1e-3) << "each line is centred on its own";
}

TEST_F(TextLayoutTest, ChineseTextFindsItsGlyphs) {
    const auto glyphs = layout("\xE4\xB8\xAD\xE5\x9B\xBD", render::TextAlign::Left); // 中国
    ASSERT_EQ(glyphs.size(), 2u);
    // Glyph 0 is what a font draws for a character it lacks, so any other index means the
    // character was found.
    EXPECT_NE(glyphs[0].glyph, 0);
    EXPECT_NE(glyphs[1].glyph, 0);
    EXPECT_GT(glyphs[1].x, glyphs[0].x);
    const render::GlyphBitmap ink = font_->rasterise(glyphs[0].glyph, 20);
    int inked = 0;
    for (auto p : ink.pixels) {
        // Only pixels above 128 count, so faint edge pixels alone cannot pass for a drawn glyph.
        inked += p > 128 ? 1 : 0;
    }
    EXPECT_GT(inked, 20);
}

TEST(FontFace, WhatIsNoFontFileIsRefusedWithTheReason) {
    struct Case {
        const char* file;
        const char* error;
    };
    // The whole message is compared. A folder is reported like a missing file, as unreadable,
    // while a file that can be read but holds something else is called damaged.
    const Case cases[] = {
        {"/no/such/font.otf", "cannot read /no/such/font.otf"},
        {"/usr/share/fonts", "cannot read /usr/share/fonts"},
        {TERRAGRID_ASSETS_DIR "/manifest.json",
         TERRAGRID_ASSETS_DIR "/manifest.json is damaged (not a font)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(render::FontFace::load(c.file, 0, error), nullptr) << c.file;
        EXPECT_EQ(error, c.error);
    }
}

TEST(FontFace, ADamagedFontIsRefusedBeforeTheReaderReadsIt) {
    std::ifstream in(TERRAGRID_ASSETS_DIR "/fonts/TerragridSans.otf", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    // Makes sure that the cut at 2000 bytes below really shortens the font, and that the byte
    // overwritten next exists.
    ASSERT_GT(whole.size(), 10000u);
    std::string farTable = whole; // the first table's offset far past the end
    // A font file starts with a 12-byte header, followed by table records of tag, checksum, offset
    // and length, four bytes each. Byte 12 + 8 is therefore the highest byte of the first record's
    // big-endian offset, and 0x7f there puts the table at least 0x7f000000 bytes in, about 2 GB.
    farTable[12 + 8] = '\x7f';
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    // The shortened font still begins with its table records, but they point at data beyond the
    // 2000 bytes kept, hence the same problem as for the far table.
    const Case cases[] = {
        {"empty", "", "too short for a font"},
        {"cut_short", whole.substr(0, 2000), "lies outside the file"},
        {"table_far_away", farTable, "lies outside the file"},
    };
    TempDir folder;
    for (const Case& c : cases) {
        std::string error;
        const std::string path = folder.write(std::string(c.name) + ".otf", c.bytes);
        EXPECT_EQ(render::FontFace::load(path, 0, error), nullptr) << c.name;
        EXPECT_NE(error.find(path + " is damaged ("), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    // Random damage, as a fuzzer makes it: each font is refused, or reads and draws its
    // glyphs, without a crash.
    std::mt19937 random(3);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        // The number of bytes to damage is drawn once, and the loop counts it down. Positions may
        // repeat and a new byte may equal the old one, so fewer than that many can really change.
        for (int i = std::uniform_int_distribution<int>(1, 16)(random); i > 0; --i) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
            bytes[at] = static_cast<char>(random());
        }
        std::string error;
        const auto face = render::FontFace::load(folder.write("fuzzed.otf", bytes), 0, error);
        if (!face) {
            ++refused;
            continue;
        }
        // The literal's closing zero is part of the array, so code point 0 is looked up too. The
        // results are thrown away, as the damaged font may give any numbers; what matters is that
        // the calls return.
        for (const char32_t c : U"Terragrid 主要115个国家") {
            const int glyph = face->glyphIndex(c);
            (void)face->advance(glyph, 24);
            (void)face->kerning(glyph, face->glyphIndex('a'), 24);
            (void)face->rasterise(glyph, 24);
        }
    }
    // Shows that the damage does reach the loader's checks, and that the rounds did not all pass
    // as usable fonts.
    EXPECT_GT(refused, 0);
}

TEST(SdlInput, TheGamesKeysBecomeKeyEventsOncePerPress) {
    engine::BehaviourRegistry registry;
    engine::Engine e({}, registry);
    SdlInput input(e);
    struct Case {
        SDL_Keycode sym;
        bool repeat;
        std::optional<engine::Key> key;
    };
    using K = engine::Key;
    // Plus is also taken from the equals key, which carries it on many keyboards, and from the
    // keypad. The key's own auto-repeat and a key the game does not use must give no event.
    for (const Case c : {Case{SDLK_ESCAPE, false, K::Escape}, Case{SDLK_EQUALS, false, K::Plus},
                         Case{SDLK_PLUS, false, K::Plus}, Case{SDLK_KP_PLUS, false, K::Plus},
                         Case{SDLK_MINUS, false, K::Minus}, Case{SDLK_KP_MINUS, false, K::Minus},
                         Case{SDLK_h, false, K::H}, Case{SDLK_h, true, std::nullopt},
                         Case{SDLK_a, false, std::nullopt}}) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = c.sym;
            event.key.repeat = c.repeat ? 1 : 0;
            input.handle(event, 1, 640, 360);
            // Key changes are read after a step. Each round expects just its own change, so those
            // of the step before must be gone by then.
            e.step(1.0 / 60);
            const auto& changes = e.input().keyChanges();
            // Fatal, because changes[0] is read below when a key is expected.
            ASSERT_EQ(changes.size(), c.key ? 1u : 0u) << c.sym;
            if (c.key) {
                EXPECT_EQ(changes[0].key, *c.key) << c.sym;
                EXPECT_EQ(changes[0].down, type == SDL_KEYDOWN) << c.sym;
            }
        }
    }
}

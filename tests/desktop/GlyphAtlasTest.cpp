// The glyph atlas starts small and grows when the text shown runs it full; a glyph's rim is a
// picture of its own in it.

#include "DesktopSession.h"

#include "render/gl/GlyphAtlas.h"
#include "render/text/FontFace.h"
#include "render/text/GlyphHalo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(GlyphAtlas, ARunFullAtlasIsTwiceTheSizeAfterItsResetUpToTheLargest) {
    DesktopSession session; // for a current GL context
    std::string error;
    const auto font =
        render::FontFace::load("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, error);
    ASSERT_TRUE(font) << error;
    render::GlyphAtlas atlas(*font, 64, 128);
    // Glyphs one after another until the atlas has no room: how many went in.
    const auto fill = [&] {
        // Walks glyph indices, not code points, upwards from the first CJK ideograph. find()
        // returns null once there is no room, so the index it stopped at, less the first, is how
        // many went in.
        int glyph = font->glyphIndex(U'\u4e00');
        while (atlas.find(glyph, 20)) {
            ++glyph;
        }
        return glyph - font->glyphIndex(U'\u4e00');
    };

    // Nothing has been placed yet, so this reset must not grow the atlas. The one after fill()
    // must, because fill() ends on a glyph that did not fit.
    atlas.reset();
    EXPECT_EQ(atlas.size(), 64) << "an atlas with room keeps its size";
    const int small = fill();
    atlas.reset();
    EXPECT_EQ(atlas.size(), 128);
    // Twice the side is four times the area; asking for three times the glyphs leaves slack for
    // how they pack.
    EXPECT_GE(fill(), 3 * small);
    atlas.reset();
    EXPECT_EQ(atlas.size(), 128) << "no larger than the largest";

    // A glyph placed after growing lies within the larger texture, at its size in texels.
    const render::GlyphEntry* e = atlas.find(font->glyphIndex(U'A'), 20);
    ASSERT_NE(e, nullptr);
    ASSERT_GT(e->width, 0);
    EXPECT_LE(e->u1, 1.f);
    EXPECT_LE(e->v1, 1.f);
    // Texture coordinates are fractions of the whole side. Were they still worked out from the old
    // side of 64, this product would be twice the width.
    EXPECT_NEAR((e->u1 - e->u0) * 128, static_cast<float>(e->width), 1e-3);
    EXPECT_NEAR((e->v1 - e->v0) * 128, static_cast<float>(e->height), 1e-3);
}

TEST(GlyphHalo, IsWhatTheEightCopiesAroundTheGlyphCoverTogether) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> pixels; // one row
        float radius;
        std::uint8_t alpha;
        int x, y; // in the rim's bitmap
        int expected;
    };
    // At radius 1.5 the margin is 2, so the glyph's pixel is at (2, 2). The copy shifted 1.5 right
    // covers half of (3, 2): 128. In the last case the copies shifted up and up-left both fall on
    // (1, 0): 128 + 128 * 127 / 255 is about 191.
    const Case cases[] = {
        {"the glyph's own place is left to the glyph", {255}, 1, 255, 1, 1, 0},
        {"a copy a pixel away covers its neighbour", {255}, 1, 255, 2, 1, 255},
        {"and the corner", {255}, 1, 255, 0, 0, 255},
        {"a copy half a pixel off covers half", {255}, 1.5f, 255, 3, 2, 128},
        {"one copy at half alpha", {255}, 1, 128, 2, 1, 128},
        {"two copies over one another", {255, 255}, 1, 128, 1, 0, 191},
    };
    for (const Case& c : cases) {
        render::GlyphBitmap glyph;
        glyph.pixels = c.pixels;
        glyph.width = static_cast<int>(c.pixels.size());
        glyph.height = 1;
        glyph.offsetX = 3;
        glyph.offsetY = -7;
        const render::GlyphBitmap rim = render::haloOf(glyph, c.radius, c.alpha);
        // The margin is the radius rounded up to whole pixels. The rim's offsets move back by as
        // much, so that it stays centred on the glyph.
        const int margin = c.radius > 1 ? 2 : 1;
        ASSERT_EQ(rim.width, glyph.width + 2 * margin) << c.what;
        ASSERT_EQ(rim.height, 1 + 2 * margin) << c.what;
        EXPECT_EQ(rim.offsetX, 3 - margin) << c.what;
        EXPECT_EQ(rim.offsetY, -7 - margin) << c.what;
        EXPECT_NEAR(rim.pixels[static_cast<std::size_t>(c.y * rim.width + c.x)], c.expected, 1)
            << c.what;
    }
}

TEST(GlyphAtlas, KeepsAGlyphsRimApartFromTheGlyph) {
    DesktopSession session;
    std::string error;
    const auto font =
        render::FontFace::load("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, error);
    ASSERT_TRUE(font) << error;
    render::GlyphAtlas atlas(*font, 256, 256);
    const int glyph = font->glyphIndex(U'A');
    const render::GlyphEntry plain = *atlas.find(glyph, 20);
    const render::GlyphEntry* rim = atlas.find(glyph, 20, {12, 217}); // 1.5 pixels
    ASSERT_NE(rim, nullptr);
    // A radius of 1.5 pixels takes a margin of 2 on each side, so the rim is 4 wider and starts 2
    // further left.
    EXPECT_EQ(rim->width, plain.width + 4);
    EXPECT_EQ(rim->offsetX, plain.offsetX - 2);
    EXPECT_NE(rim->u0, plain.u0);
    // Comparing pointers shows that the same radius and alpha give back the same entry, not an
    // equal one made anew.
    EXPECT_EQ(atlas.find(glyph, 20, {12, 217}), rim) << "made once";
    EXPECT_NE(atlas.find(glyph, 20, {12, 255}), rim) << "another alpha is another picture";
}

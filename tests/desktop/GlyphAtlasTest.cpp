// The glyph atlas starts small and grows when the text shown runs it full.

#include "DesktopSession.h"

#include "render/gl/GlyphAtlas.h"
#include "render/text/FontFace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(GlyphAtlas, ARunFullAtlasIsTwiceTheSizeAfterItsResetUpToTheLargest) {
    DesktopSession session; // for a current GL context
    std::string error;
    const auto font =
        render::FontFace::load("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, error);
    ASSERT_TRUE(font) << error;
    render::GlyphAtlas atlas(*font, 64, 128);
    // Glyphs one after another until the atlas has no room: how many went in.
    const auto fill = [&] {
        int glyph = font->glyphIndex(U'\u4e00');
        while (atlas.find(glyph, 20)) {
            ++glyph;
        }
        return glyph - font->glyphIndex(U'\u4e00');
    };

    atlas.reset();
    EXPECT_EQ(atlas.size(), 64) << "an atlas with room keeps its size";
    const int small = fill();
    atlas.reset();
    EXPECT_EQ(atlas.size(), 128);
    EXPECT_GE(fill(), 3 * small);
    atlas.reset();
    EXPECT_EQ(atlas.size(), 128) << "no larger than the largest";

    // A glyph placed after growing lies within the larger texture, at its size in texels.
    const render::GlyphEntry* e = atlas.find(font->glyphIndex(U'A'), 20);
    ASSERT_NE(e, nullptr);
    ASSERT_GT(e->width, 0);
    EXPECT_LE(e->u1, 1.f);
    EXPECT_LE(e->v1, 1.f);
    EXPECT_NEAR((e->u1 - e->u0) * 128, static_cast<float>(e->width), 1e-3);
    EXPECT_NEAR((e->v1 - e->v0) * 128, static_cast<float>(e->height), 1e-3);
}

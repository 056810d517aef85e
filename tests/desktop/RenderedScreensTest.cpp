// Real frames of the game, drawn by the GL ES renderer and probed where things must be.

#include "DesktopSession.h"

#include "engine/Log.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"
#include "render/text/FontFace.h"
#include "render/text/Utf8.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// The colour behind everything, and of the map's sea.
constexpr std::uint8_t kSea[3] = {164, 201, 228};

// Starts the 115 countries and places every piece; gives how many there are.
int playWholeBasicGame(DesktopSession& s) {
    s.run("frames 1\nclick BASIC\nframes 2");
    const int pieces = s.state()["PiecesCount"].get<int>();
    for (int i = 0; i < pieces && s.app().probe().candidatePosition(); ++i) {
        s.run("place");
    }
    return pieces;
}

engine::Vec3 worldOf(engine::ObjectRef object) {
    return object.worldPosition();
}

// The placed piece that shows area `index` of mode `mode`: the sprite under the map with
// that area's picture.
engine::ObjectRef placedPiece(DesktopSession& s, int mode, int index) {
    const std::string path = std::to_string(mode) + "/" + std::to_string(index);
    for (auto* sprite : s.object("MAP/Map").allInSubtree<engine::SpriteDisplay>()) {
        if (sprite->picture && sprite->picture->path == path) {
            return engine::ObjectRef(sprite->ownerId());
        }
    }
    return {};
}

// Every vertex colour of a vector picture: what a pixel inside it may show.
bool isColorOf(const engine::Picture& picture, const std::uint8_t* pixel) {
    // Only the vertices' own colours are tried, not blends between them, with a leeway of 10 on
    // each channel.
    return std::any_of(picture.fullMesh().vertices.begin(), picture.fullMesh().vertices.end(),
                       [&](const render::Vertex& v) {
                           const std::uint8_t c[3] = {v.r, v.g, v.b};
                           return nearColor(c, pixel, 10);
                       });
}

} // namespace

TEST(RenderedScreens, MenuIsATitleScreenOverTheWorld) {
    DesktopSession s;
    s.run("frames 1");
    s.picture("menu");
    EXPECT_GT(s.shareUnlike(kSea), 0.5) << "no world picture behind the menu";
    // Each text against the ground beside it: the card's, the button's.
    const engine::Vec3 name = worldOf(s.object("MENU/GameName"));
    const engine::Vec3 card = worldOf(s.object("MENU/TitleCard"));
    std::uint8_t cardGround[3];
    std::copy_n(s.pixelAtWorld(card.x - 290, card.y), 3, cardGround);
    EXPECT_GT(s.inkAround(name.x, name.y, 200, 40, cardGround), 1500) << "no game name";
    const engine::Vec3 basic = worldOf(s.object("MENU/BASIC"));
    std::uint8_t buttonGround[3];
    std::copy_n(s.pixelAtWorld(basic.x - 175, basic.y), 3, buttonGround);
    EXPECT_GT(s.inkAround(basic.x, basic.y, 150, 30, buttonGround), 300) << "no caption on BASIC";
    EXPECT_FALSE(s.object("TITLE/TitleText").active()) << "the title line shows over the menu";
    s.run("click BUTTONSETTING");
    EXPECT_TRUE(s.object("TITLE/TitleText").active()) << "the title line is not back";
}

TEST(RenderedScreens, GameStartShowsTheMapAndTheCandidateInItsSlot) {
    DesktopSession s;
    s.run("frames 1\nclick BASIC\nframes 2");
    s.picture("game-start");
    EXPECT_GT(s.shareUnlike(kSea), 0.3) << "the land of the map is not drawn";
    const auto candidate = s.app().probe().candidatePosition();
    // The position is optional and is dereferenced below, so its absence has to stop the test.
    ASSERT_TRUE(candidate);
    EXPECT_GT(s.inkAround(candidate->x, candidate->y, 25, 25, kSea), 500)
        << "no candidate piece in its slot";
    const engine::Vec3 name = worldOf(s.object("MAP/tartegText"));
    EXPECT_GT(s.inkAround(name.x, name.y, 80, 12, kSea), 60) << "the candidate's name is missing";
}

TEST(RenderedScreens, GameStartShowsTheCandidatesFlagFromTheAtlas) {
    DesktopSession s;
    s.run("frames 1\nclick BASIC\nframes 2");
    auto* flag = s.object("MAP/Flag").component<engine::SpriteDisplay>();
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(flag->picture, nullptr) << "the candidate has no flag: is the flag atlas baked?";
    s.picture("flag");
    const engine::AtlasRegion& region = flag->picture->region;
    int w = 0, h = 0, channels = 0;
    const std::string file = std::string(TERRAGRID_ASSETS_DIR) + "/" + region.atlasFile;
    // The last argument makes stb return three channels whatever the file holds, which is why
    // texels are indexed by 3 below and not by `channels`.
    stbi_uc* atlas = stbi_load(file.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(atlas, nullptr) << file;
    // The mean colour of the middle of the flag, in the atlas and on the screen.
    double expected[3] = {0, 0, 0}, shown[3] = {0, 0, 0};
    int n = 0;
    const engine::Vec3 at = worldOf(s.object("MAP/Flag"));
    const engine::Vec3 scale = s.object("MAP/Flag").worldScale();
    // Samples run from 0.25 to 0.75 in steps of 0.05, 11 a side and 121 in all. The bound of 0.76
    // keeps float rounding from dropping the last one. Staying in the middle half keeps the flag's
    // edges out of the mean.
    for (float fy = 0.25f; fy < 0.76f; fy += 0.05f) {
        for (float fx = 0.25f; fx < 0.76f; fx += 0.05f) {
            const int ax = region.x + static_cast<int>(fx * static_cast<float>(region.width));
            const int ay = region.y + static_cast<int>(fy * static_cast<float>(region.height));
            // The fractions count from the flag's top left corner, while the object's position is
            // its centre: fx = 0.25 lies a quarter of the width to the left. The y term is
            // subtracted because atlas rows run down and world y runs up.
            const std::uint8_t* screen =
                s.pixelAtWorld(at.x + (fx - 0.5f) * flag->picture->width() * scale.x,
                               at.y - (fy - 0.5f) * flag->picture->height() * scale.y);
            for (int c = 0; c < 3; ++c) {
                // The row stride is `w`, the width of the whole atlas, since the flag is only a
                // region of it.
                expected[c] += atlas[(ay * w + ax) * 3 + c];
                shown[c] += screen[c];
            }
            ++n;
        }
    }
    stbi_image_free(atlas);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(shown[c] / n, expected[c] / n, 20) << "channel " << c;
    }
}

TEST(RenderedScreens, PlacedCountryIsDrawnInItsPlaceAndFollowsZoomAndPan) {
    DesktopSession s;
    s.run("frames 1\nclick BASIC\nframes 2");
    const int area = s.state()["CandidateIndex"].get<int>();
    const auto target = s.app().probe().candidateTarget();
    ASSERT_TRUE(target);
    ASSERT_TRUE(s.app().probe().placeable(*target)) << "the seed's first piece must be in view";
    // Pictures are keyed by mode and area. The 0 here is the same mode that placedPiece() is given
    // below, so both name one shape.
    const engine::Picture* shape =
        s.app().engine().resources().picture("0/" + std::to_string(area));
    ASSERT_NE(shape, nullptr);
    s.picture("before-place");
    const std::uint8_t* was = s.pixelAtWorld(target->x, target->y);
    // The colour is copied out because `was` points into the session's image, which the next
    // picture() replaces.
    const std::uint8_t before[3] = {was[0], was[1], was[2]};

    s.run("place");
    s.picture("placed");
    const engine::ObjectRef piece = placedPiece(s, 0, area);
    ASSERT_TRUE(piece) << "no placed piece of area " << area;
    engine::Vec3 p = piece.worldPosition();
    EXPECT_NEAR(p.x, target->x, 1);
    EXPECT_NEAR(p.y, target->y, 1);
    const std::uint8_t* now = s.pixelAtWorld(p.x, p.y);
    // Two checks are needed: the first shows that the pixel changed at all, the second that it
    // changed to a colour of this piece and not to something else drawn there.
    EXPECT_FALSE(nearColor(now, before, 20)) << "the map looks the same where the piece went";
    EXPECT_TRUE(isColorOf(*shape, now)) << "the piece's colours are not drawn at its target";

    // Zoomed and panned, the piece must still cover its place: it moves with the map.
    s.run("click BUTTONPLUS\nclick BUTTONPLUS\nframes 20");
    // Read after the zoom has had its 20 frames, so that the difference checked below comes from
    // the drag alone.
    const engine::Vec3 mapAt = worldOf(s.object("MAP/Map"));
    s.run("down 300 200\nmove 330 220\nmove 360 240\nup");
    ASSERT_NE(worldOf(s.object("MAP/Map")).x, mapAt.x) << "the map did not pan";
    s.picture("zoomed-panned");
    // The piece moves with the map, so its position is read again; the one from before the zoom
    // would probe another spot.
    p = piece.worldPosition();
    EXPECT_TRUE(isColorOf(*shape, s.pixelAtWorld(p.x, p.y)))
        << "the piece is not drawn where it now lies";
}

TEST(RenderedScreens, HintCoversTheBoardWhileHeldAndGivesItBack) {
    DesktopSession s;
    s.run("frames 1\nclick BASIC\nframes 2");
    // Kept by value: picture() returns a reference to the session's one image, and the three
    // pictures would otherwise all be the last.
    const RgbImage board = s.picture("board");
    s.run("hintdown\nframes 2");
    const RgbImage hint = s.picture("hint");
    s.run("hintup\nframes 2");
    const RgbImage back = s.picture("after-hint");
    const auto changed = [](const RgbImage& a, const RgbImage& b) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < a.pixels.size(); i += 3) {
            n += nearColor(&a.pixels[i], &b.pixels[i], 24) ? 0 : 1;
        }
        return static_cast<double>(n) / static_cast<double>(a.pixels.size() / 3);
    };
    // The chart's land lies within the tolerance of many countries' fills, so about 30% of
    // the pixels change, give or take how edges are antialiased; a hint not shown changes none.
    EXPECT_GT(changed(board, hint), 0.25) << "the hint does not cover the board";
    EXPECT_LT(changed(board, back), 0.02) << "the board does not come back";
}

TEST(RenderedScreens, SettingsInChineseDrawTheirGlyphs) {
    DesktopSession s;
    s.run("frames 1\nclick BUTTONSETTING\nclick CN\nframes 2");
    s.picture("settings-chinese");
    const std::string fontLine = [&] {
        for (const std::string& line : engine::Log::lines()) {
            if (line.rfind("font: ", 0) == 0) {
                return line;
            }
        }
        return std::string();
    }();
    ASSERT_FALSE(fontLine.empty());
    const auto face = fontLine.rfind(" face ");
    std::string error;
    const auto font = render::FontFace::load(fontLine.substr(6, face - 6),
                                             std::stoi(fontLine.substr(face + 6)), error);
    ASSERT_TRUE(font) << error;

    for (const char* name : {"SETTING/TitleText", "SETTING/SettingText", "SETTING/CN/Text",
                             "SETTING/ButtonSetting2Sea/Text"}) {
        SCOPED_TRACE(name);
        const engine::ObjectRef object = s.object(name);
        const auto* label = object.component<engine::TextLabel>();
        ASSERT_NE(label, nullptr);
        int glyphs = 0, chinese = 0;
        for (std::size_t at = 0; at < label->text.size();) {
            const char32_t cp = render::nextCodePoint(label->text, at);
            if (cp == U'\n') {
                continue; // a line break, not a glyph
            }
            chinese += cp >= 0x4E00 && cp <= 0x9FFF ? 1 : 0;
            EXPECT_NE(font->glyphIndex(cp), 0) << "the font lacks U+" << std::hex << +cp;
            ++glyphs;
        }
        EXPECT_GT(chinese, 0) << label->text;
        const float size = label->size * object.worldScale().y;
        const float halfWidth = size * static_cast<float>(glyphs) / 2;
        const float left = label->align == engine::TextAlign::Left ? halfWidth : 0;
        const engine::Vec3 p = object.worldPosition();
        // A CJK glyph inks about a quarter of its square; blank or missing glyphs none.
        const int ink = s.inkAround(p.x + left, p.y, halfWidth, size / 2, kSea);
        const float square = size * size * std::pow(720.f / 600.f, 2.f);
        EXPECT_GT(ink, static_cast<int>(0.08f * square * static_cast<float>(glyphs)))
            << label->text;
    }
}

TEST(RenderedScreens, FullBoardTakesAHandfulOfDrawCalls) {
    DesktopSession s;
    const int pieces = playWholeBasicGame(s);
    s.run("touch 1 400 300\ntouch 2 600 300\ntouch 1 380 300\ntouch 2 640 300");
    s.picture("full-board");
    const auto& items = s.app().lastDrawList().items;
    const auto labels = std::count_if(items.begin(), items.end(), [](const render::DrawItem& i) {
        return i.kind == render::DrawItem::Kind::Text;
    });
    const auto laid = s.state()["labels"];
    EXPECT_EQ(laid.size(), static_cast<std::size_t>(pieces));
    EXPECT_GE(labels, std::count_if(laid.begin(), laid.end(), [](const nlohmann::json& name) {
                  return name["shown"] == true;
              }));
    EXPECT_LE(s.app().lastFrame().drawCalls, 12);
    EXPECT_GT(s.app().lastFrame().drawCalls, 0);
}

// A full board holds more vertices than 16-bit indices reach: the pieces laid out after the
// first 65536 must show in their places as well as the first ones.
TEST(RenderedScreens, FullBoardShowsEveryPieceInItsPlace) {
    DesktopSession s;
    const int pieces = playWholeBasicGame(s);
    s.run("frames 1");
    s.picture("full-board-pieces");
    int inView = 0, shown = 0;
    std::string missing;
    for (int area = 0; area < pieces; ++area) {
        const engine::ObjectRef piece = placedPiece(s, 0, area);
        ASSERT_TRUE(piece) << "area " << area << " was not placed";
        const engine::Vec3 p = piece.worldPosition();
        if (!s.app().probe().placeable(p)) {
            continue;
        }
        ++inView;
        const engine::Picture* shape =
            s.app().engine().resources().picture("0/" + std::to_string(area));
        if (isColorOf(*shape, s.pixelAtWorld(p.x, p.y))) {
            ++shown;
        } else {
            missing += " " + std::to_string(area);
        }
    }
    // A name's letters may lie over its target: a tenth of them do.
    EXPECT_GE(shown, inView * 3 / 4) << "not shown at their targets:" << missing;
    EXPECT_GT(inView, pieces / 2);
}

namespace {

// The colour of a vector picture's fine strokes: those of its vertices that carry an offset.
std::optional<render::Vertex> fineStrokeVertex(const engine::Picture& picture) {
    for (const render::Vertex& v : picture.fullMesh().vertices) {
        if (v.offsetX != 0 || v.offsetY != 0) {
            return v;
        }
    }
    return std::nullopt;
}

// How thick the lines of colour `c` are in the image, pixels: for every such pixel the shorter
// of its horizontal and vertical runs, the median of them all; 0 when there are none.
double lineThickness(const RgbImage& image, const std::uint8_t* c, int& pixels) {
    // Positions outside the image count as another colour, which ends a run at the border without
    // a separate check.
    const auto is = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width && y < image.height &&
               nearColor(image.at(x, y), c, 16);
    };
    std::vector<int> runs;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!is(x, y)) {
                continue;
            }
            // Each run starts at 1 for the pixel itself and grows both ways until the colour ends;
            // the loops do all their work in their headers.
            int h = 1, v = 1;
            for (int d = 1; is(x - d, y); ++d, ++h) {
            }
            for (int d = 1; is(x + d, y); ++d, ++h) {
            }
            for (int d = 1; is(x, y - d); ++d, ++v) {
            }
            for (int d = 1; is(x, y + d); ++d, ++v) {
            }
            // The shorter run crosses the line: in a level stroke 100 long and 2 thick, 100 and 2
            // give 2. Corners and crossings give odd values, which the median keeps from deciding
            // the result.
            runs.push_back(std::min(h, v));
        }
    }
    // Set before the early return, so the caller can tell a thin line from none at all.
    pixels = static_cast<int>(runs.size());
    if (runs.empty()) {
        return 0;
    }
    // nth_element puts only the middle value in its place, which is enough for a median; of an
    // even number it is the upper middle, index 2 of 4.
    std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

TEST(RenderedScreens, PlacedOutlinesStayFineWhenZoomedIn) {
    DesktopSession s;
    s.run("frames 1\nclick BASIC\nframes 2");
    const int area = s.state()["CandidateIndex"].get<int>();
    const engine::Picture* shape =
        s.app().engine().resources().picture("0/" + std::to_string(area));
    ASSERT_NE(shape, nullptr);
    const auto edge = fineStrokeVertex(*shape);
    ASSERT_TRUE(edge) << "the piece has no fine outline";
    const std::uint8_t colour[3] = {edge->r, edge->g, edge->b};
    s.run("place");
    const engine::ObjectRef piece = placedPiece(s, 0, area);
    ASSERT_TRUE(piece);

    int seen = 0;
    const double atReset = lineThickness(s.picture("outline-zoom50"), colour, seen);
    EXPECT_GT(seen, 8) << "the placed piece's outline is not drawn";
    // Five steps zoom the map to 150, three times its reset size; then the map is panned to
    // bring the piece to the middle of the screen.
    s.run("click BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS\n"
          "click BUTTONPLUS\nframes 20");
    const render::View& view = s.app().lastDrawList().view;
    const engine::Vec3 at = piece.worldPosition();
    // The drag runs from the piece towards the centre of the view, so the map carries the piece
    // there. It is made in two moves, half the way and then all of it.
    const float dx = (view.centerX - at.x) / 1.3f, dy = (view.centerY - at.y) / 1.3f;
    const float fromX = 300, fromY = 200;
    std::ostringstream pan;
    pan << "down " << fromX << " " << fromY << "\nmove " << fromX + dx / 2 << " " << fromY + dy / 2
        << "\nmove " << fromX + dx << " " << fromY + dy << "\nup\nframes 2";
    s.run(pan.str());
    const double zoomed = lineThickness(s.picture("outline-zoom150"), colour, seen);
    EXPECT_GT(seen, 20) << "the zoomed piece's outline is not drawn";
    EXPECT_LE(atReset, 3);
    // An outline that grew with the map would be about three times as thick, 6 pixels from 2,
    // while the limit here would be 3. The one pixel of slack is for antialiased edges.
    EXPECT_LE(zoomed, atReset + 1) << "the outline thickens with the zoom";
}

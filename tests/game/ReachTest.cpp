// Every area can be reached and placed by a finger on every screen shape a phone or a
// desktop window has, and the start view shows the whole map's width and hides no target
// under a control.

#include "content/Lang.h"
#include "content/Modes.h"
#include "core/AreaTarget.h"
#include "core/ScreenBox.h"
#include "core/canvas.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

namespace {

struct Screen {
    const char* shape;
    int width; // device pixels, 1080 high
};

constexpr Screen kScreens[] = {{"4:3", 1440},    {"16:10", 1728}, {"16:9", 1920}, {"18:9", 2160},
                               {"19.5:9", 2340}, {"20:9", 2400},  {"21:9", 2520}};

constexpr int kLakes = 4;

std::string startMode(int mode) {
    return GameSession::chooseMode(mode) + "click BASIC";
}

// Whether a control or the candidate's card lies on a target or a marker's width from it.
bool covered(engine::Engine& e, engine::Vec3 t) {
    constexpr float kMarker = 6;
    for (const engine::Vec2 d :
         {engine::Vec2{0, 0}, engine::Vec2{kMarker, 0}, engine::Vec2{-kMarker, 0},
          engine::Vec2{0, kMarker}, engine::Vec2{0, -kMarker}}) {
        const engine::Vec2 p{t.x + d.x, t.y + d.y};
        if (e.uiElementAt(p) || e.hitObjectAt(p) == canvas::mapgrid) {
            return true;
        }
    }
    return false;
}

bool onScreen(engine::Engine& e, engine::Vec3 t) {
    const engine::Vec2 c = e.camera().position;
    return std::abs(t.x - c.x) < e.halfWidth() && std::abs(t.y - c.y) < e.camera().halfHeight;
}

} // namespace

TEST(Reach, EveryAreaIsUncoveredAtTheStartAndPlacedByAFingerOnEveryScreenShape) {
    for (const Screen& screen : kScreens) {
        TempDir data;
        GameSession s(data, {.screenWidth = screen.width, .screenHeight = 1080});
        s.run("frames 1");
        int panned = 0, areas = 0;
        for (int mode = 0; mode < content::kModeCount; ++mode) {
            s.run(startMode(mode));
            const int count = s.state()["PiecesCount"];
            const engine::Vec3 start = canvas::MapNew;
            for (int a = 0; a < count; ++a) {
                const engine::Vec3 t = areaTarget(a).snapped();
                // The whole map's width shows at the start, 4:3 included.
                const bool withinWidth =
                    std::abs(t.x - s.engine().camera().position.x) < s.engine().halfWidth();
                EXPECT_TRUE(withinWidth && !(onScreen(s.engine(), t) && covered(s.engine(), t)))
                    << screen.shape << " mode " << mode << " area " << a << " "
                    << Lang::AreaNameList[static_cast<std::size_t>(mode)]
                                         [static_cast<std::size_t>(a)];
            }
            for (int piece = 0; piece < count; ++piece) {
                const engine::Vec3 pan = canvas::MapNew;
                const int index = canvas::CandidateIndex;
                std::string error;
                const auto status = s.runner().runLine("place");
                ASSERT_TRUE(status) << screen.shape << " mode " << mode << " area " << index << ": "
                                    << status.error();
                panned += pan == canvas::MapNew ? 0 : 1;
            }
            EXPECT_EQ(s.state()["placed"], count) << screen.shape << " mode " << mode;
            if (canvas::MapNew == start) {
                // Still the start view: no control hides a placed piece's shown name.
                for (int a = 0; a < count; ++a) {
                    const auto& label = canvas::CountryLebels.at(static_cast<std::size_t>(a));
                    if (!label.object().active()) {
                        continue;
                    }
                    const ScreenBox box = ScreenBox::ofText(*label, label.object().worldPosition());
                    EXPECT_FALSE(s.engine().uiElementAt((box.min + box.max) * 0.5f))
                        << screen.shape << " mode " << mode << " name of area " << a;
                }
            }
            areas += count;
            s.run("click BUTTONRETURN");
        }
        int pieces = 0;
        for (const content::ModeInfo& mode : content::kModes) {
            pieces += mode.pieceCount;
        }
        EXPECT_EQ(areas, pieces);
        std::cout << screen.shape << ": " << panned << " of " << pieces << " pieces needed a pan\n";
    }
}

TEST(Reach, OpenedUprightThenTurnedTheGameFollowsTheNewScreen) {
    TempDir data;
    GameSession s(data, {.screenWidth = 1170, .screenHeight = 2532});
    s.run("frames 1\nscreen 2532 1170");
    engine::Engine& e = s.engine();
    EXPECT_FLOAT_EQ(canvas::worldScreenWidthHalf, e.halfWidth());
    EXPECT_GT(canvas::worldScreenWidthHalf, 600);
    // The controls sit on the new screen's edges.
    const engine::Vec3 plus = canvas::CanvasMap.findChild("ButtonPlus").localPosition();
    EXPECT_NEAR(plus.x, e.halfWidth() - 49 * 1.3f, 1e-3);
    s.run(startMode(kLakes));
    const int count = s.state()["PiecesCount"];
    for (int piece = 0; piece < count; ++piece) {
        s.run("place");
    }
    EXPECT_EQ(s.state()["placed"], count);
    // "Play again" starts the next game; turned back upright in it, the pan and the
    // placement bounds follow.
    s.run("click BUTTONPLAYAGAIN");
    EXPECT_EQ(s.state()["placed"], 0);
    EXPECT_EQ(s.state()["texts"]["MAP/levelText"], "");
    s.run("screen 1170 2532");
    EXPECT_FLOAT_EQ(canvas::worldScreenWidthHalf, e.halfWidth());
    EXPECT_EQ(canvas::ClampPan(canvas::MapNew), canvas::MapNew);
    EXPECT_TRUE(s.runner().runLine("state"));
}

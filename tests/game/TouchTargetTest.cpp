// Every control is big enough for a finger, apart from its neighbours and clear of the screen
// edges, on every screen shape, measured on a 6.4-inch 2340 x 1080 phone.

#include "core/canvas.h"
#include "engine/UiArea.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The phone's pixels per millimetre, and its logical pixels (461.5 to the screen's height).
const double kPixelsPerMm = std::hypot(2340.0, 1080.0) / (6.4 * 25.4);
// The diagonal of 2577.2 pixels over 162.56 mm gives 15.85 pixels per mm; times 461.54 / 1080 that
// is about 6.77 logical pixels per mm.
const double kLogicalPerMm = kPixelsPerMm * (600 / 1.3) / 1080;

// The vertical axis points up, so top is the larger number; gap and the size checks rely on that.
struct Rect {
    std::string name;
    double left, bottom, right, top; // logical pixels
};

// Measures the touch areas under a screen. Each is centred on its object's world position, so the
// corners lie half its size away and are then converted to logical pixels.
std::vector<Rect> controls(GameSession& s, engine::ObjectRef screen) {
    std::vector<Rect> out;
    for (engine::UiArea* area : screen.allInSubtree<engine::UiArea>()) {
        const engine::ObjectRef object(area->ownerId());
        const engine::Vec3 at = object.worldPosition();
        const engine::Vec2 lo =
            s.engine().worldToLogical({at.x - area->size.x / 2, at.y - area->size.y / 2});
        const engine::Vec2 hi =
            s.engine().worldToLogical({at.x + area->size.x / 2, at.y + area->size.y / 2});
        out.push_back({object.name(), lo.x, lo.y, hi.x, hi.y});
    }
    return out;
}

double gap(const Rect& a, const Rect& b) {
    // A difference is positive only where the rectangles are apart on that axis; overlap counts as
    // 0. Apart by 3 across and 4 up, they have a gap of 5, measured corner to corner.
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.bottom - a.top, a.bottom - b.top});
    return std::hypot(dx, dy);
}

} // namespace

TEST(TouchTargets, AreNineMillimetresAndTwoApartAndClearOfTheEdgesOnEveryShape) {
    EXPECT_NEAR(kLogicalPerMm, 6.77, 0.01) << "9 mm is 61 logical pixels, 2 mm 13.5";
    // The shapes run from 4:3 (1440 / 1080 = 1.33) to 21:9 (2520 / 1080 = 2.33).
    for (const int width : {1440, 1728, 1920, 2160, 2340, 2400, 2520}) {
        TempDir data;
        GameSession s(data, {.screenWidth = width, .screenHeight = 1080});
        s.run("frames 1");
        const engine::Vec2 screen =
            s.engine().deviceToLogical({static_cast<float>(width), 1080.0f});
        // Measures one screen, so the script has to bring the game to that screen before each
        // call.
        const auto check = [&](engine::ObjectRef on, const char* which) {
            const std::vector<Rect> rects = controls(s, on);
            // Without this an empty list would pass with nothing measured. It leaves only the
            // lambda, and the other screens are still checked.
            ASSERT_FALSE(rects.empty()) << which;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const Rect& r = rects[i];
                const std::string what = std::to_string(width) + " " + which + " " + r.name;
                EXPECT_GE(r.right - r.left, 9 * kLogicalPerMm) << what;
                EXPECT_GE(r.top - r.bottom, 9 * kLogicalPerMm) << what;
                // The smallest of the four distances decides; a control reaching over an edge
                // gives a negative one and fails.
                EXPECT_GE(std::min({r.left, r.bottom, screen.x - r.right, screen.y - r.top}),
                          2 * kLogicalPerMm)
                    << what << " is too near an edge";
                // Starting at i + 1 compares each pair once, which is enough because gap is
                // symmetric.
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    EXPECT_GE(gap(r, rects[j]), 2 * kLogicalPerMm)
                        << what << " and " << rects[j].name;
                }
            }
        };
        check(canvas::CanvasMenu, "menu");
        s.run("click BUTTONSETTING");
        check(canvas::CanvasSetting, "settings");
        s.run("click BUTTONSETTINGRETURN\nclick BASIC");
        check(canvas::CanvasMap, "game");
        s.placeAll();
        check(canvas::CanvasMap, "finished game");
    }
}

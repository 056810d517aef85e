// Every control is big enough for a finger, apart from its neighbours and clear of the screen
// edges, on every screen shape of a phone, and on a tablet and a desktop monitor, where the
// map screen's controls keep their size in millimetres.

#include "core/canvas.h"
#include "engine/UiArea.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A 6.4-inch 2340 x 1080 phone's pixels per millimetre.
const float kPhone = static_cast<float>(std::hypot(2340.0, 1080.0) / (6.4 * 25.4));

struct Rect {
    std::string name;
    double left, bottom, right, top; // millimetres from the screen's bottom left
    double shorter() const { return std::min(right - left, top - bottom); }
};

struct Device {
    const char* name;
    int width, height;
    float pixelsPerMm;
};

std::vector<Rect> controls(GameSession& s, engine::ObjectRef screen) {
    engine::Engine& engine = s.engine();
    // World units to millimetres: through logical pixels to device pixels.
    const double mmPerLogical = 1 / engine.deviceToLogical({1, 1}).x / engine.pixelsPerMm();
    std::vector<Rect> out;
    for (engine::UiArea* area : screen.allInSubtree<engine::UiArea>()) {
        const engine::ObjectRef object(area->ownerId());
        const engine::Vec3 at = object.worldPosition();
        const engine::Vec3 scale = object.worldScale();
        const engine::Vec2 half{area->size.x * scale.x / 2, area->size.y * scale.y / 2};
        const engine::Vec2 lo = engine.worldToLogical({at.x - half.x, at.y - half.y});
        const engine::Vec2 hi = engine.worldToLogical({at.x + half.x, at.y + half.y});
        out.push_back({object.name(), lo.x * mmPerLogical, lo.y * mmPerLogical, hi.x * mmPerLogical,
                       hi.y * mmPerLogical});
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

TEST(TouchTargets, AreNineToTwelveMillimetresAndTwoApartAndClearOfTheEdgesOnEveryScreen) {
    std::vector<Device> devices;
    for (const int width : {1440, 1728, 1920, 2160, 2340, 2400, 2520}) {
        devices.push_back({"phone", width, 1080, kPhone});
    }
    // A 9.7-inch tablet, 1024 x 768 CSS pixels at 2x, 132 of them an inch; a 96 dpi monitor.
    devices.push_back({"tablet", 2048, 1536, 132 * 2 / 25.4f});
    devices.push_back({"monitor", 1920, 1080, 96 / 25.4f});
    for (const Device& device : devices) {
        TempDir data;
        GameSession s(data, {.screenWidth = device.width,
                             .screenHeight = device.height,
                             .pixelsPerMm = device.pixelsPerMm});
        s.run("frames 1");
        const double screenWidth = device.width / device.pixelsPerMm,
                     screenHeight = device.height / device.pixelsPerMm;
        // The map screen's controls are of one size: 9 to 12 mm; the other screens' may be
        // larger, none smaller.
        const auto check = [&](engine::ObjectRef on, const char* which, double most) {
            const std::vector<Rect> rects = controls(s, on);
            ASSERT_FALSE(rects.empty()) << which;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const Rect& r = rects[i];
                const std::string what = std::string(device.name) + " " +
                                         std::to_string(device.width) + " " + which + " " + r.name;
                EXPECT_GE(r.shorter(), 9) << what;
                EXPECT_LE(r.shorter(), most) << what;
                EXPECT_GE(std::min({r.left, r.bottom, screenWidth - r.right, screenHeight - r.top}),
                          2)
                    << what << " is too near an edge";
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    EXPECT_GE(gap(r, rects[j]), 2) << what << " and " << rects[j].name;
                }
            }
        };
        const double anySize = screenHeight;
        check(canvas::CanvasMenu, "menu", anySize);
        s.run("click BUTTONSETTING");
        check(canvas::CanvasSetting, "settings", anySize);
        s.run("click BUTTONSETTINGRETURN\nclick BASIC");
        check(canvas::CanvasMap, "game", 12);
        s.placeAll();
        check(canvas::CanvasMap, "finished game", 12);
    }
}

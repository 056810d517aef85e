// The button picture stretched to boxes of every shape, drawn by the GL ES renderer: its
// corners stay circular, with a radius set by the box's shorter side alone.

#include "DesktopSession.h"

#include "engine/Engine.h"
#include "engine/SpriteDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The camera's centre, which lies on a pixel corner of the 1280 x 720 window, where a world
// unit is 1.2 pixels: the boxes below have their edges on pixel edges.
constexpr float kCentreX = 632, kCentreY = 213;
constexpr float kPixelsPerUnit = 720.f / 600;

// How much of pixel (x, y) (from the top left) the white face covers over `ground`, 0 to 1.
float coverage(const RgbImage& image, int x, int y, const std::uint8_t* ground) {
    const std::uint8_t* p = image.at(x, y);
    float drawn = 0, full = 0;
    for (int c = 0; c < 3; ++c) {
        drawn += static_cast<float>(p[c] - ground[c]);
        full += static_cast<float>(255 - ground[c]);
    }
    return std::clamp(drawn / full, 0.f, 1.f);
}

} // namespace

TEST(ButtonCorners, StayCircularWithTheShorterSidesRadiusAtEveryAspect) {
    DesktopSession s;
    s.run("frames 1");
    engine::Engine& engine = s.app().engine();
    for (engine::ObjectRef root : engine.scene().roots()) {
        root.setActive(false);
    }
    engine::ObjectRef face = engine.scene().create("Face");
    face.setWorldPosition({kCentreX, kCentreY, 0});
    auto* sprite = face.addComponent<engine::SpriteDisplay>();
    sprite->picture = engine.resources().picture("button");
    ASSERT_NE(sprite->picture, nullptr);
    // The picture's corners are its bands: a unit square's, as wide as their radius.
    ASSERT_TRUE(sprite->picture->slice);
    const float cornerShare = sprite->picture->slice->left / sprite->picture->width();
    sprite->color = {1, 1, 1, 1};

    struct Box {
        float width, height; // world units
    };
    // Square, as wide as the menu's start button, and tall: one shorter side of 200 units.
    for (const Box box : {Box{200, 200}, Box{720, 200}, Box{200, 400}}) {
        const std::string name = std::to_string(static_cast<int>(box.width)) + "x" +
                                 std::to_string(static_cast<int>(box.height));
        SCOPED_TRACE(name);
        sprite->stretch = {box.width / sprite->picture->width(),
                           box.height / sprite->picture->height()};
        const RgbImage& image = s.picture("corners-" + name);
        const std::uint8_t* ground = image.at(0, 0);
        const int halfW = static_cast<int>(std::lround(box.width / 2 * kPixelsPerUnit));
        const int halfH = static_cast<int>(std::lround(box.height / 2 * kPixelsPerUnit));
        const int left = image.width / 2 - halfW, right = image.width / 2 + halfW;
        const int top = image.height / 2 - halfH, bottom = image.height / 2 + halfH;
        // The box is as stretched: its edges where they were.
        for (const auto& [x, y, inside] : {std::tuple{left - 1, image.height / 2, false},
                                           {left, image.height / 2, true},
                                           {right - 1, image.height / 2, true},
                                           {right, image.height / 2, false},
                                           {image.width / 2, top - 1, false},
                                           {image.width / 2, top, true},
                                           {image.width / 2, bottom - 1, true},
                                           {image.width / 2, bottom, false}}) {
            EXPECT_NEAR(coverage(image, x, y, ground), inside ? 1.f : 0.f, 0.1f)
                << "at " << x << ", " << y;
        }
        const float radius = cornerShare * std::min(box.width, box.height) * kPixelsPerUnit;
        const int side = static_cast<int>(std::ceil(radius)) + 3;
        // Each corner: pixel i across and j down from its tip, turned to the top left.
        for (const auto& [cornerX, cornerY, stepX, stepY] : {std::tuple{left, top, 1, 1},
                                                             {right - 1, top, -1, 1},
                                                             {left, bottom - 1, 1, -1},
                                                             {right - 1, bottom - 1, -1, -1}}) {
            const auto at = [&](int i, int j) {
                return coverage(image, cornerX + stepX * i, cornerY + stepY * j, ground);
            };
            // What the corner leaves uncovered of each row across, and of each column down.
            std::vector<float> across(static_cast<std::size_t>(side)),
                down(static_cast<std::size_t>(side));
            float cut = 0;
            for (int j = 0; j < side; ++j) {
                for (int i = 0; i < side; ++i) {
                    const float left = 1 - at(i, j);
                    across[static_cast<std::size_t>(j)] += left;
                    down[static_cast<std::size_t>(i)] += left;
                    cut += left;
                }
            }
            // A circle's corner is as deep across as down, and leaves (1 - pi/4) r^2 uncovered;
            // the edges' smoothing moves a row's or a column's by about a pixel (an ellipse of
            // the box's aspect differs by tens).
            for (std::size_t k = 0; k < across.size(); ++k) {
                EXPECT_NEAR(across[k], down[k], 2)
                    << "corner at " << cornerX << ", " << cornerY << ", " << k << " in";
            }
            constexpr float kUncovered = 1 - std::numbers::pi_v<float> / 4;
            EXPECT_NEAR(cut, kUncovered * radius * radius, 0.1f * kUncovered * radius * radius)
                << "corner at " << cornerX << ", " << cornerY;
        }
    }
}

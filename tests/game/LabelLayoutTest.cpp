// Names of placed areas keep off the markers and, where the screen allows, off each other.

#include "core/AreaTarget.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests fill the board of one crowded mode, then rebuild the screen boxes of the names and
// check what they overlap. Names must stay entirely off the markers and the review panel, while
// overlap between names need only be reduced. Boxes are built from live labels and targets, so all
// pieces must be placed first. The constant is the mode number given to chooseMode.
constexpr int kLakes = 4;

// Starting j at i + 1 counts each pair once and never a box with itself. An area shared by three
// boxes counts three times, once per pair; fewer than two boxes give 0.
float overlapOf(const std::vector<ScreenBox>& boxes) {
    float total = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            total += boxes[i].overlap(boxes[j]);
        }
    }
    return total;
}

} // namespace

TEST(LabelLayout, CrowdedNamesSpreadOutAndLeaveEveryMarkerClear) {
    TempDir data;
    GameSession s(data);
    // The lakes: the five Great Lakes lie within a few pixels of each other.
    s.run("frames 1\n" + GameSession::chooseMode(kLakes) + "click BASIC");
    s.placeAll();
    // The first pass checks the starting zoom, and the second clicks six steps further in on the
    // same board.
    for (const int zoom : {0, 6}) {
        for (int i = 0; i < zoom; ++i) {
            s.run("click BUTTONPLUS");
        }
        // The first two lists hold the same names at two places: where the layout put them, and
        // centred on their targets as if there were no layout.
        std::vector<ScreenBox> laid, centred, markers;
        for (int a = 0; a < canvas::PiecesCount; ++a) {
            const engine::TextLabel& label = *canvas::CountryLebels.at(static_cast<std::size_t>(a));
            const engine::Vec3 t = areaTarget(a).snapped();
            laid.push_back(
                ScreenBox::ofText(label, engine::ObjectRef(label.ownerId()).worldPosition()));
            centred.push_back(ScreenBox::ofText(label, t));
            markers.push_back(ScreenBox::around(t, {6, 6}));
        }
        for (std::size_t a = 0; a < laid.size(); ++a) {
            // Every name is tested against every marker, its own included, and even a slight
            // overlap fails.
            for (const ScreenBox& marker : markers) {
                EXPECT_EQ(laid[a].overlap(marker), 0) << "name " << a << " at zoom step " << zoom;
            }
        }
        if (zoom == 0) {
            // Zoomed in, the markers grow and keeping off them comes first.
            EXPECT_LT(overlapOf(laid), overlapOf(centred) / 4);
        }
    }
}

TEST(LabelLayout, TheReviewPanelIsKeptClearAtItsStretchedSize) {
    TempDir data;
    GameSession s(data);
    s.run("frames 1\n" + GameSession::chooseMode(kLakes) + "click BASIC\ndrop 0 -150");
    s.placeAll();
    // Without the panel on screen the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(s.state()["reviewShown"], true);
    // Its face is the unit "button" picture stretched to the panel's size.
    const engine::ObjectRef panel = canvas::CanvasMap.findChild("ReviewPanel");
    const engine::SpriteDisplay& face = *panel.component<engine::SpriteDisplay>();
    const ScreenBox review = ScreenBox::around(panel.worldPosition(), face.stretch);
    const std::vector<ScreenBox> furniture = screenFurniture();
    // A box's overlap with itself is its own area, so one furniture box alone must cover at least
    // 95% of the panel. For an area of 1000 that means 950; two boxes covering half each would not
    // do.
    EXPECT_TRUE(std::any_of(furniture.begin(), furniture.end(), [&](const ScreenBox& box) {
        return box.overlap(review) >= 0.95f * review.overlap(review);
    }));
    for (int a = 0; a < canvas::PiecesCount; ++a) {
        const engine::TextLabel& label = *canvas::CountryLebels.at(static_cast<std::size_t>(a));
        const ScreenBox laid =
            ScreenBox::ofText(label, engine::ObjectRef(label.ownerId()).worldPosition());
        EXPECT_EQ(laid.overlap(review), 0) << label.text;
    }
}

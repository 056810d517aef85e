// Holding the hint control.

#include "content/AreaCatalogue.h"
#include "content/Lang.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

#include <cmath>

using HintAfterStart = GameStarted;

TEST_F(HintAfterStart, ShowsTheCandidateOnTheWholeWorldAndPutsEverythingBack) {
    // The map is zoomed and panned first. Otherwise a hint that reset the view to its defaults
    // would look the same as one that restored it.
    s.run("click BASIC\nclick BUTTONPLUS");
    s.run("down 200 200\nmove 230 210\nframes 3\nup"); // pan the map
    const engine::Vec3 candidate = canvas::mapgrid.localPosition();
    const engine::Vec3 map = canvas::MapParent.object().localPosition();
    // The number of live objects before the hint. It has to come back exactly on release, or the
    // hint has left something behind.
    const int objects = static_cast<int>(s.engine().scene().liveObjectCount());

    s.run("hintdown");
    EXPECT_EQ(s.state()["mapVisible"], false);
    EXPECT_EQ(s.state()["sound"], "switch");
    // The whole-world picture, and the copy with its child.
    EXPECT_EQ(static_cast<int>(s.engine().scene().liveObjectCount()), objects + 3);
    // While the hint shows, the real candidate is not destroyed but parked at this fixed position.
    // Its old position has to be restored on release.
    EXPECT_EQ(canvas::mapgrid.localPosition(), (engine::Vec3{1400, -2100, 1}));
    // The whole world fills the screen; the copy is the candidate's area at its catalogue
    // point on it, at its scale, drawn on top, clear of the top and bottom edges.
    engine::ObjectRef copy = s.engine().scene().allWithTag("map").back();
    const engine::ObjectRef world = canvas::CanvasMap.findChild("Prefab_hint");
    ASSERT_TRUE(world);
    const engine::Picture& picture = *world.component<engine::SpriteDisplay>()->picture;
    const engine::Vec3 origin = world.worldPosition();
    const float scale = world.worldScale().x;
    const engine::Vec2 centre = s.engine().camera().position;
    const float halfWidth = s.engine().halfWidth(), halfHeight = s.engine().camera().halfHeight;
    // The picture's left and right edges must reach the screen's edges within 0.01, and its bottom
    // and top edges must reach them with no slack.
    EXPECT_LE(origin.x + picture.min.x * scale, centre.x - halfWidth + 1e-2);
    EXPECT_GE(origin.x + picture.max.x * scale, centre.x + halfWidth - 1e-2);
    EXPECT_LE(origin.y + picture.min.y * scale, centre.y - halfHeight);
    EXPECT_GE(origin.y + picture.max.y * scale, centre.y + halfHeight);
    const engine::Vec2 point =
        Lang::AreaVectorList[0][static_cast<std::size_t>(canvas::CandidateIndex)];
    // Catalogue points are laid out for a zoom of 50, so dividing by 50 turns the distance from
    // MapOri into picture units, and the hint's scale turns that into world units. A point 100 to
    // the right of MapOri, at a scale of 10, lies 20 to the right of the picture's origin.
    EXPECT_NEAR(copy.worldPosition().x, origin.x + (point.x - canvas::MapOri.x) / 50 * scale, 1e-2);
    EXPECT_NEAR(copy.worldPosition().y, origin.y + (point.y - canvas::MapOri.y) / 50 * scale, 1e-2);
    // The copy's centre stays more than 50 world units from the top and bottom edges.
    EXPECT_LT(std::abs(copy.worldPosition().y - centre.y), halfHeight - 50);
    EXPECT_FLOAT_EQ(copy.worldPosition().z, -3);
    EXPECT_FLOAT_EQ(copy.worldScale().x, scale);
    EXPECT_EQ(copy.component<engine::SpriteDisplay>()->order, 5);
    // The picture's own name is the bare area index, without the mode prefix used to look it up.
    EXPECT_EQ(copy.component<engine::SpriteDisplay>()->picture->name,
              std::to_string(canvas::CandidateIndex));

    s.run("hintup");
    EXPECT_EQ(s.log().back(), "OnPointerUp");
    EXPECT_EQ(s.state()["mapVisible"], true);
    EXPECT_EQ(canvas::mapgrid.localPosition(), candidate);
    EXPECT_EQ(canvas::MapParent.object().localPosition(), map);
    // The count is back to its start, so all three hint objects are gone.
    EXPECT_EQ(static_cast<int>(s.engine().scene().liveObjectCount()), objects);
    EXPECT_EQ(s.state()["Scale"], 70) << "the hint keeps the zoom";
}

TEST(Hint, InChineseCountryModesSpeaksTheCountryAndOtherwisePlaysSwitch) {
    struct Case {
        const char* device;
        const char* modeKey;
        bool spoken;
    };
    // Speech needs both a Chinese device and mode 0 or 1. The third case fails only on the mode
    // and the fourth only on the language.
    for (const Case c : {Case{"ChineseSimplified", "BUTTONSETTING0", true},
                         Case{"ChineseSimplified", "BUTTONSETTING1", true},
                         Case{"ChineseSimplified", "BUTTONSETTING2SEA", false},
                         Case{"English", "BUTTONSETTING0", false}}) {
        TempDir data;
        // The device language is given when a session is made, so each case needs a session of its
        // own.
        GameSession s(data, {.deviceLanguage = c.device});
        s.run(std::string("frames 1\nclick BUTTONSETTING\nclick ") + c.modeKey +
              "\nclick BUTTONSETTINGRETURN\nclick BASIC\nhintdown");
        const int mode = canvas::scoreObj->mode;
        // The spoken names are mode 0's, so mode 1 speaks the same country by its mode 0 index.
        const std::string expected =
            c.spoken ? "c" + std::to_string(content::baseArea(mode, canvas::CandidateIndex).index)
                     : "switch";
        EXPECT_EQ(s.state()["sound"], expected) << c.device << " " << c.modeKey;
        s.run("hintup");
    }
}

TEST_F(HintAfterStart, DoesNothingBeforeTheFirstGameOrAfterTheLastPiece) {
    const int objects = static_cast<int>(s.engine().scene().liveObjectCount());
    s.run("hintdown\nhintup");
    EXPECT_EQ(static_cast<int>(s.engine().scene().liveObjectCount()), objects);
    // The release is logged even when there was no hint to take away.
    EXPECT_EQ(s.log().back(), "OnPointerUp");
    EXPECT_EQ(s.state()["sounds"], 0);

    s.run("click BUTTONSETTING\nclick BUTTONSETTING7SHAMO\nclick BUTTONSETTINGRETURN\nclick BASIC");
    // Once every piece is placed there is no candidate, so the hint has nothing to show.
    s.placeAll();
    // Both baselines are taken again, because the finished game has added objects and played
    // sounds.
    const int after = static_cast<int>(s.engine().scene().liveObjectCount());
    const int sounds = s.state()["sounds"];
    s.run("hintdown\nhintup");
    EXPECT_EQ(static_cast<int>(s.engine().scene().liveObjectCount()), after);
    EXPECT_EQ(s.state()["sounds"], sounds);
    EXPECT_EQ(s.log().back(), "OnPointerUp");
}

TEST_F(HintAfterStart, ASecondPressWhileShownIsIgnored) {
    s.run("click BASIC");
    const engine::Vec3 candidate = canvas::mapgrid.localPosition();
    const int objects = static_cast<int>(s.engine().scene().liveObjectCount());
    // A second press without a release, as a second finger would make.
    s.run("hintdown\nhintdown\nhintup");
    EXPECT_EQ(static_cast<int>(s.engine().scene().liveObjectCount()), objects);
    EXPECT_EQ(canvas::mapgrid.localPosition(), candidate);
    EXPECT_EQ(s.state()["mapVisible"], true);
    // Placing a piece proves that the candidate can still be played after the doubled press.
    s.run("place");
    EXPECT_EQ(s.state()["placed"], 1) << "the game goes on";
}

// Dragging a piece onto its place, panning the map and pinching the zoom.

#include "content/Lang.h"
#include "core/AreaTarget.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"
#include "input/clickmove.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Logical pixels of a world point, as "x y" for the script runner.
std::string at(GameSession& s, engine::Vec3 world) {
    const engine::Vec2 p = s.engine().worldToLogical({world.x, world.y});
    std::ostringstream out;
    out.precision(9);
    out << p.x << " " << p.y;
    return out.str();
}

// Places pieces until the candidate's target lies well inside the placement rectangle, so a
// test can put the candidate anywhere near it.
void untilCandidateIsCentral(GameSession& s) {
    for (int i = 0; i < 100; ++i) {
        const engine::Vec3 t = areaTarget(canvas::CandidateIndex).snapped();
        if (t.x > 300 && t.x < 900 && t.y > 0 && t.y < 400) {
            return;
        }
        s.run("place");
    }
    FAIL() << "no central candidate";
}

} // namespace

TEST(Drag, SnapsAtExactlyFifteenUnitsAndMissesJustBeyond) {
    for (const bool beyond : {false, true}) {
        TempDir data;
        GameSession s(data);
        s.run("frames 1\nclick BASIC");
        untilCandidateIsCentral(s);
        const int area = canvas::CandidateIndex;
        const AreaTarget t = areaTarget(area);
        const engine::Vec3 target = t.snapped();
        // A tap draws the piece 100 units left of where it stood.
        float x = target.x + 115;
        if (beyond) {
            x = std::nextafter(x, 1e9f);
        }
        const engine::Vec3 start{x, target.y + 15, canvas::mapgrid.worldPosition().z};
        ASSERT_EQ(std::abs(((start.x - 100) - t.zoomed.x) - t.pan.x) <= 15, !beyond);
        canvas::mapgrid.setWorldPosition(start);
        const int placed = s.state()["placed"];
        s.run("touch 0 " + at(s, start) + "\nframes 3\nuntouch 0");
        EXPECT_EQ(s.state()["placed"], placed + (beyond ? 0 : 1)) << "beyond: " << beyond;
        EXPECT_EQ(canvas::success[static_cast<std::size_t>(area)], !beyond);
    }
}

using DragAfterStart = GameStarted;
using Pinch = GameStarted;

TEST_F(DragAfterStart, ASnappedPieceStandsOnItsPointWithItsLabelAndTheRoutineEnds) {
    s.run("click BASIC");
    const int area = canvas::CandidateIndex;
    engine::ObjectRef piece = canvas::mapgrid;
    const engine::Vec2 point = Lang::AreaVectorList[0][static_cast<std::size_t>(area)];
    s.run("place");
    const engine::Vec3 p = piece.worldPosition();
    EXPECT_NEAR(p.x, point.x, 1e-3);
    EXPECT_NEAR(p.y, point.y, 1e-3);
    EXPECT_FLOAT_EQ(p.z, -3);
    EXPECT_EQ(piece.parent(), canvas::MapParent.object());
    const auto& label = canvas::CountryLebels.at(static_cast<std::size_t>(area));
    EXPECT_EQ(label->text, Lang::ShownAreaName(0, area));
    // The first name on the board is shown, where the state says it is.
    const engine::Vec3 lp = label.object().worldPosition();
    const auto names = s.state()["labels"];
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0]["area"], area);
    EXPECT_EQ(names[0]["shown"], true);
    EXPECT_TRUE(label.object().active());
    if (std::abs(names[0]["world"][0].get<float>() - lp.x) < 1e-2f) {
        EXPECT_NEAR(names[0]["world"][1].get<float>(), lp.y, 1e-2f) << "on its piece";
    }
    EXPECT_FLOAT_EQ(lp.z, -4);
    EXPECT_EQ(s.engine().scheduler().routineCount(), 0u);
    // The placed piece shows its area picture on its own display and nothing on its child.
    EXPECT_EQ(piece.component<engine::SpriteDisplay>()->picture->name, std::to_string(area));
    EXPECT_EQ(piece.findChild("child").component<engine::SpriteDisplay>()->picture, nullptr);
    EXPECT_EQ(s.state()["sound"], "3OK");
}

TEST_F(DragAfterStart, AFingerDrawsThePieceToItsLeftAndAMouseUnderThePointer) {
    s.run("click BASIC");
    const engine::Vec3 card = canvas::mapgrid.worldPosition();
    const std::string onCard = at(s, card);
    const int sounds = s.state()["sounds"];
    // A tap of a finger: the piece moves 100 units left; English has no voice for its name,
    // and the click is for buttons.
    s.run("touch 0 " + onCard);
    EXPECT_FLOAT_EQ(canvas::mapgrid.worldPosition().x, card.x - 100);
    s.run("untouch 0\nframes 3");
    EXPECT_EQ(s.state()["sounds"], sounds);
    EXPECT_FALSE(clickmove::needRestore);
    // Pressed again once home, it leads the finger by 100 units again, not 200.
    s.run("frames 20\ntouch 0 " + onCard);
    EXPECT_FLOAT_EQ(canvas::mapgrid.worldPosition().x, card.x - 100);
    s.run("untouch 0\nframes 20");

    // A mouse drags the piece with the pointer, the grabbed point staying under it.
    s.run("down " + onCard + "\nmove " + at(s, {card.x - 200, card.y - 150, 0}));
    const engine::Vec3 dragged = canvas::mapgrid.worldPosition();
    EXPECT_NEAR(dragged.x, card.x - 200, 1e-3);
    EXPECT_NEAR(dragged.y, card.y - 150, 1e-3);
    s.run("up");
}

TEST_F(DragAfterStart, AMissedDropGlidesBackToTheCardAndCountsAMiss) {
    s.run("click BASIC");
    const engine::Vec3 card = canvas::mapgrid.localPosition();
    const auto misses = [&] { return s.state()["game"]["troubles"].size(); };
    s.run("drop -300 -120");
    EXPECT_EQ(s.state()["placed"], 0);
    EXPECT_EQ(misses(), 1u);
    // On its card again at once, smaller than the dragged shape, and on its way home.
    auto* root = canvas::mapgrid.component<engine::SpriteDisplay>();
    auto* child = canvas::mapgrid.findChild("child").component<engine::SpriteDisplay>();
    EXPECT_EQ(root->picture->name, canvas::CardPicture);
    ASSERT_NE(child->picture, nullptr);
    EXPECT_EQ(child->picture->name, std::to_string(canvas::CandidateIndex));
    EXPECT_FLOAT_EQ(canvas::mapgrid.worldScale().x, canvas::CardScale);
    const float gone = card.x - canvas::mapgrid.localPosition().x;
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, 400) << "already gliding";
    EXPECT_EQ(s.engine().scheduler().routineCount(), 1u) << "the glide runs as a routine";
    s.run("frames 6");
    EXPECT_LT(card.x - canvas::mapgrid.localPosition().x, gone);
    s.run("frames 10");
    EXPECT_EQ(canvas::mapgrid.localPosition(), card);
    EXPECT_EQ(s.engine().scheduler().routineCount(), 0u) << "and ends at the card";

    // A press while it glides takes it over: the piece follows the finger, not the glide.
    s.run("drop -300 -120\nframes 2");
    const engine::Vec3 caught = canvas::mapgrid.worldPosition();
    s.run("touch 0 " + at(s, caught) + "\nframes 20");
    EXPECT_NEAR(canvas::mapgrid.worldPosition().x, caught.x - 100, 1e-3);
    // Let go again and hidden by the hint on its way: the hint gives it back on its card.
    s.run("untouch 0\nhintdown\nframes 20\nhintup");
    EXPECT_EQ(canvas::mapgrid.localPosition(), card);
    EXPECT_EQ(misses(), 1u) << "one area";
    EXPECT_EQ(s.state()["game"]["troubles"][0]["misses"], 2) << "a tap drops nothing";
}

TEST(Drag, NameSoundsSpeakInChineseAndAreSilentOnceThePieceIsPlaced) {
    TempDir data;
    GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
    s.run("frames 1\nclick BASIC");
    s.run("down " + at(s, canvas::mapgrid.worldPosition()) + "\nup\nframes 3");
    EXPECT_EQ(s.state()["sound"], "0/c" + std::to_string(canvas::CandidateIndex));
    s.run("frames 20"); // home again

    // Snapped at the first step, before the delayed name is due: only "3OK" is heard.
    untilCandidateIsCentral(s);
    const engine::Vec3 t = areaTarget(canvas::CandidateIndex).snapped();
    canvas::mapgrid.setWorldPosition({t.x, t.y, -4});
    const int sounds = s.state()["sounds"];
    s.run("down " + at(s, canvas::mapgrid.worldPosition()) + "\nframes 6\nup");
    EXPECT_EQ(s.state()["sounds"], sounds + 1);
    EXPECT_EQ(s.state()["sound"], "3OK");
}

TEST(Drag, APressInTheSilentRegionPlaysNoName) {
    for (const float edge : {0.0f, 1.0f}) {
        TempDir data;
        GameSession s(
            data,
            {.deviceLanguage = "ChineseSimplified", .screenWidth = 2400, .screenHeight = 1080});
        s.run("frames 1\nclick BASIC");
        // Put the candidate so that its centre lies at logical x 950 (inside) or exactly
        // 900 (outside: the bounds are strict), y 200.
        const float logicalX = edge == 0 ? 950.0f : 900.0f;
        const engine::Vec2 w = s.engine().logicalToWorld({logicalX, 200});
        canvas::mapgrid.setWorldPosition({w.x, w.y, -4});
        const int sounds = s.state()["sounds"];
        std::ostringstream press;
        press << "touch 0 " << logicalX << " 200\nframes 2";
        s.run(press.str());
        EXPECT_NEAR(canvas::mapgrid.worldPosition().x, w.x - 100, 1e-3);
        s.run("untouch 0\nframes 5");
        EXPECT_EQ(s.state()["sounds"], sounds + (edge == 0 ? 0 : 1)) << logicalX;
    }
}

TEST_F(DragAfterStart, DraggingTheMapOrAPlacedPiecePansTheMapWithinItsBounds) {
    s.run("click BASIC\nplace");
    // Grab the map away from the candidate and the buttons.
    const engine::Vec3 grab{300, 120, 0};
    const engine::Vec3 start = canvas::MapNew;
    s.run("down " + at(s, grab) + "\nmove " + at(s, {330, 100, 0}) + "\nframes 3");
    EXPECT_NEAR(s.state()["MapNew"][0].get<float>(), start.x + 30, 1e-3);
    EXPECT_NEAR(s.state()["MapNew"][1].get<float>(), start.y - 20, 1e-3);
    EXPECT_NEAR(canvas::MapParent.object().worldPosition().x, start.x + 30, 1e-3);
    // Far down and to the right: held at the bound below, the pan still follows along x.
    s.run("move " + at(s, {430, -4000, 0}) + "\nframes 3\nup");
    EXPECT_NEAR(s.state()["MapNew"][0].get<float>(), start.x + 130, 1e-3);
    EXPECT_FLOAT_EQ(canvas::MapNew.y, canvas::ClampPan({0, -1e9f, 0}).y);

    // A placed piece pans the map and keeps its place on it.
    engine::ObjectRef placed;
    for (engine::ObjectRef o : s.engine().scene().allWithTag("map")) {
        if (o != canvas::mapgrid) {
            placed = o;
        }
    }
    ASSERT_TRUE(placed);
    canvas::PanTo(start);
    const engine::Vec3 local = placed.localPosition();
    const engine::Vec3 p = placed.worldPosition();
    const float mapX = canvas::MapNew.x;
    s.run("down " + at(s, p) + "\nmove " + at(s, {p.x - 40, p.y, 0}) + "\nframes 3\nup");
    EXPECT_NEAR(canvas::MapNew.x, mapX - 40, 1e-3);
    EXPECT_EQ(placed.localPosition(), local);
}

TEST_F(DragAfterStart, AtEveryZoomEveryPartOfTheMapCanBeBroughtToTheScreenCentre) {
    s.run("click BASIC");
    const engine::Picture& map = *canvas::MapParent->picture;
    const engine::Vec2 centre = s.engine().camera().position;
    for (const float scale : {50.0f, 150.0f, 410.0f}) {
        canvas::Scale = scale;
        canvas::SetScale();
        for (const engine::Vec2 corner : {map.min, map.max}) {
            // The pan that puts this corner of the map on the screen centre is allowed.
            const engine::Vec3 pan{centre.x - corner.x * scale, centre.y - corner.y * scale, 0};
            const engine::Vec3 kept = canvas::ClampPan(pan);
            EXPECT_NEAR(kept.x, pan.x, 1e-2) << scale;
            EXPECT_NEAR(kept.y, pan.y, 1e-2) << scale;
        }
    }
}

TEST_F(Pinch, OnlyTheMapLogsOneFingerEveryFrame) {
    s.run("click BASIC");
    s.run("touch 0 100 100");
    const std::size_t from = s.log().size();
    s.run("frames 4");
    EXPECT_EQ(s.logCount("touchcount = 1", from), 4);
}

TEST_F(Pinch, TheZoomFollowsTheRatioOfTheFingerDistancesWithinItsBounds) {
    s.run("click BASIC");
    struct Case {
        const char* what;
        float startScale;
        float endDistance; // logical pixels between the fingers at the end; 100 at the start
        float endScale;
    };
    const float top = canvas::TopScale();
    EXPECT_FLOAT_EQ(top, 410) << "as far as the zoom-in button goes";
    for (const Case c :
         {Case{"spread three times", 50, 300, 150}, Case{"closed to a half", 200, 50, 100},
          Case{"closed below the start zoom", 80, 20, canvas::ConstScale},
          Case{"spread beyond the top", 300, 200, top},
          Case{"closing from below the start zoom", 35, 50, 35},
          Case{"spreading from below the start zoom", 35, 200, 70}}) {
        canvas::Scale = c.startScale;
        canvas::SetScale();
        // Finger 1 moves outward in five steps; each frame multiplies the zoom by its share.
        std::string script = "touch 0 200 250\ntouch 1 300 250\n";
        for (int step = 1; step <= 5; ++step) {
            const float d = 100 + (c.endDistance - 100) * static_cast<float>(step) / 5;
            script += "touch 1 " + std::to_string(200 + d) + " 250\n";
        }
        s.run(script + "untouch 1\nuntouch 0");
        EXPECT_NEAR(canvas::Scale, c.endScale, c.endScale * 1e-4f) << c.what;
    }
}

TEST_F(Pinch, TheMapPointBetweenTheFingersStaysBetweenThem) {
    s.run("click BASIC");
    engine::Engine& e = s.engine();
    // The map point under a logical pixel, in the map's own units.
    const auto mapPointUnder = [&](engine::Vec2 logical) {
        const engine::Vec2 w = e.logicalToWorld(logical);
        return engine::Vec2{(w.x - canvas::MapNew.x) / canvas::Scale,
                            (w.y - canvas::MapNew.y) / canvas::Scale};
    };
    struct Case {
        const char* what;
        float startScale;
        float spread; // logical pixels each finger moves outward per step
    };
    for (const Case c : {Case{"spreading", 50, 20}, Case{"pinching in", 200, -20},
                         Case{"spreading at the top zoom", 299, 20},
                         Case{"pinching in at the least zoom", 51, -20}}) {
        canvas::Scale = c.startScale;
        canvas::SetScale();
        const engine::Vec2 middle{300, 250};
        const engine::Vec2 before = mapPointUnder(middle);
        float d = 100;
        const auto fingers = [&] {
            return "touch 0 " + std::to_string(middle.x - d) + " 250\ntouch 1 " +
                   std::to_string(middle.x + d) + " 250\n";
        };
        std::string script = fingers();
        for (int step = 0; step < 4; ++step) {
            d += c.spread;
            script += fingers();
        }
        s.run(script + "untouch 1\nuntouch 0");
        const engine::Vec2 after = mapPointUnder(middle);
        // Within 2 logical pixels on the screen.
        const float tolerance = 2 * 1.3f / canvas::Scale;
        EXPECT_NEAR(after.x, before.x, tolerance) << c.what;
        EXPECT_NEAR(after.y, before.y, tolerance) << c.what;
    }
}

TEST_F(Pinch, NamesAreLaidOutNowAndThenWhileItZoomsAndForTheViewItHoldsStillAt) {
    s.run("click BASIC\nplace\nplace\nplace\ntouch 0 200 250\ntouch 1 300 250");
    // A second of spreading (two frames a step): the zoom grows 2.2 times, by 16 steps of 5%.
    int layouts = 0;
    float laidAt = canvas::LabelsScale;
    for (int step = 1; step <= 30; ++step) {
        s.run("touch 1 " + std::to_string(300 + 4 * step) + " 250");
        layouts += canvas::LabelsScale != laidAt ? 1 : 0;
        laidAt = canvas::LabelsScale;
    }
    EXPECT_GE(layouts, 2) << "the names stood still while the map grew";
    EXPECT_LE(layouts, 5) << "laid out again after every small step of the zoom";
    // Held still, still touching: laid out for the view it came to.
    s.run("frames 10");
    EXPECT_EQ(canvas::LabelsScale, canvas::Scale);
    EXPECT_EQ(canvas::LabelsPan.x, canvas::MapNew.x);
    EXPECT_EQ(canvas::LabelsPan.y, canvas::MapNew.y);
    s.run("untouch 1\nuntouch 0");
}

TEST_F(DragAfterStart, AfterASnapTheHeldPointerMovesNothingAndARefusedStepLeavesThePiece) {
    s.run("click BASIC");
    untilCandidateIsCentral(s);
    const engine::Vec3 t = areaTarget(canvas::CandidateIndex).snapped();
    canvas::mapgrid.setWorldPosition({t.x + 100, t.y, -4});
    engine::ObjectRef snapped = canvas::mapgrid;
    s.run("touch 0 " + at(s, snapped.worldPosition()) + "\nframes 3");
    ASSERT_EQ(snapped.parent(), canvas::MapParent.object()) << "snapped while held";
    const engine::Vec3 next = canvas::mapgrid.worldPosition();
    const engine::Vec3 map = canvas::MapNew;
    s.run("touch 0 " + at(s, {t.x + 40, t.y - 60, 0}) + "\nframes 3\nuntouch 0");
    EXPECT_EQ(snapped.worldPosition(), t);
    EXPECT_EQ(canvas::mapgrid.worldPosition(), next);
    EXPECT_EQ(canvas::MapNew, map);

    // Dragged past the left edge, the piece stops where the rectangle still took it.
    const engine::Vec3 start = canvas::mapgrid.worldPosition();
    s.run("touch 0 " + at(s, start) + "\ntouch 0 " + at(s, {start.x - 2000, start.y, 0}) +
          "\nframes 3");
    EXPECT_FLOAT_EQ(canvas::mapgrid.worldPosition().x, start.x - 100) << "only the first step";
    s.run("untouch 0");
}

TEST_F(DragAfterStart, ControlsUnderTheDraggedPieceFadeAndShowWholeOnceItLeaves) {
    s.run("click BASIC");
    const engine::Vec3 card = canvas::mapgrid.worldPosition();
    const engine::ObjectRef hint = canvas::CanvasMap.findChild("Hint");
    const engine::ObjectRef plus = canvas::CanvasMap.findChild("ButtonPlus");
    const auto alpha = [](engine::ObjectRef o) {
        return o.component<engine::SpriteDisplay>()->color.a;
    };
    const auto caption = [](engine::ObjectRef o) {
        return o.findChild("Text").component<engine::TextLabel>()->color.a;
    };
    s.run("down " + at(s, card) + "\nmove " + at(s, hint.worldPosition()));
    EXPECT_LT(alpha(hint), 0.5f) << "the piece is over the hint control";
    EXPECT_LT(caption(hint), 0.5f);
    EXPECT_FLOAT_EQ(alpha(plus), 1) << "a control away from the piece";
    s.run("move " + at(s, {card.x - 400, card.y - 100, 0}));
    EXPECT_FLOAT_EQ(alpha(hint), 1) << "whole again once the piece has left";
    EXPECT_FLOAT_EQ(caption(hint), 1);
    s.run("move " + at(s, plus.worldPosition()) + "\nup\nframes 2");
    EXPECT_FLOAT_EQ(alpha(plus), 1) << "whole again once the piece is let go";
}

// Pointer and touch input, and how presses reach interface elements and hit areas.

#include "engine/Input.h"
#include "EngineHarness.h"

#include <gtest/gtest.h>

using engine::InputEvent;
using Kind = InputEvent::Kind;
using Events = std::vector<std::string>;

// Pushed events wait until beginFrame(), which applies them and works out each finger's phase for
// that frame. Fingers are read by index in the order they came down: 7 is index 0 and 8 is index
// 1.
TEST(Input, TheFirstFingerDrivesThePrimaryPointerAndTouchesKeepTheirPhases) {
    engine::Input input;
    input.push({Kind::FingerDown, {10, 20}, 7});
    input.beginFrame();
    EXPECT_TRUE(input.primaryHeld());
    EXPECT_EQ(input.pointerPosition(), (engine::Vec2{10, 20}));
    ASSERT_EQ(input.fingerCount(), 1);
    EXPECT_EQ(input.finger(0).phase, engine::FingerPhase::Down);

    input.push({Kind::FingerDown, {50, 60}, 8});
    input.push({Kind::PointerMove, {500, 500}, 0}); // the mouse cannot take a held pointer
    input.beginFrame();
    // Nothing arrived for finger 7 in this frame, so its Down ages to Held without an event.
    EXPECT_EQ(input.finger(0).phase, engine::FingerPhase::Held);
    EXPECT_EQ(input.finger(1).phase, engine::FingerPhase::Down);
    EXPECT_EQ(input.pointerPosition(), (engine::Vec2{10, 20}));

    input.push({Kind::FingerMove, {12, 22}, 7});
    // The secondary finger lifts while the first only moves; the primary pointer goes on following
    // finger 7.
    input.push({Kind::FingerUp, {}, 8});
    input.beginFrame();
    EXPECT_EQ(input.finger(0).phase, engine::FingerPhase::Moved);
    EXPECT_EQ(input.finger(1).phase, engine::FingerPhase::Up) << "ended touches stay a frame";
    EXPECT_EQ(input.pointerPosition(), (engine::Vec2{12, 22}));

    input.push({Kind::FingerUp, {}, 7});
    input.push({Kind::FingerUp, {}, 99}); // a finger that is not down
    input.beginFrame();
    EXPECT_FALSE(input.primaryHeld());
    // A touch that ended is still listed in the frame of its end, so it takes one more frame for
    // the list to empty.
    input.beginFrame();
    EXPECT_EQ(input.fingerCount(), 0);
}

// The two presses come out as Down, Up, Down: the added Up closes the first one, so listeners can
// count on pairs, and the pointer ends up held.
TEST(Input, ASecondPressWithoutAReleaseIsPairedWithARelease) {
    engine::Input input;
    input.push({Kind::PointerDown, {1, 1}, 0});
    input.push({Kind::PointerDown, {2, 2}, 0});
    const auto& changes = input.beginFrame();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].kind, engine::Input::PointerChange::Kind::Up);
    EXPECT_TRUE(input.primaryHeld());
}

namespace {
// A button over a hit area, 1200x600 device pixels with a camera of half-height 300 at (0, 0):
// world = logical * 1.3 - (600, 300).
const char* kScene = R"([
  {"name": "Under", "position": [0, 0, 0], "components": [
     {"type": "hitArea", "box": [400, 400]}, {"type": "Recorder"}]},
  {"name": "Btn", "position": [0, 0, -1], "components": [
     {"type": "uiArea", "size": [100, 100]}, {"type": "Recorder"}]}])";

// The scene above, started, with the set-up and start events forgotten.
class Dispatch : public testing::Test {
  protected:
    // The first frame brings the Recorders' own start-up events; clearing after it lets each test
    // compare the whole list.
    void SetUp() override {
        h.start(kScene);
        h.frames(1);
        EngineHarness::events().clear();
    }
    // Tests give world positions and this undoes the scale and offset: world (0, 0) becomes
    // logical (600 / 1.3, 300 / 1.3), about (461.5, 230.8).
    engine::Vec2 logical(float x, float y) { return h.engine->worldToLogical({x, y}); }
    void push(Kind kind, float x, float y, int id = 0) {
        h.engine->input().push({kind, logical(x, y), id});
    }
    EngineHarness h;
};
} // namespace

// At (0, 0) both objects lie under the pointer and only Btn hears of it. At (150, 150) the pointer
// is outside Btn's 100 by 100 area but within Under's 400 by 400 box. The hit area reports on the
// press alone, so the release adds no event.
TEST_F(Dispatch, InterfaceElementsTakePressesBeforeHitAreas) {
    push(Kind::PointerDown, 0, 0);
    push(Kind::PointerUp, 0, 0);
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"Btn:down", "Btn:up", "Btn:click"}));

    EngineHarness::events().clear();
    push(Kind::PointerDown, 150, 150);
    push(Kind::PointerUp, 150, 150);
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"Under:press"}));
}

// The release goes to the element that took the press, even with the pointer elsewhere, so down
// and up stay paired; only the click is withheld. Under lies beneath the release point but hears
// nothing, as the press was not its own.
TEST_F(Dispatch, LeavingAPressedElementExitsAndReleasingOutsideIsNoClick) {
    push(Kind::PointerDown, 10, 10);
    push(Kind::PointerMove, 160, 10);
    push(Kind::PointerUp, 160, 10);
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"Btn:down", "Btn:exit", "Btn:up"}));
}

// Finger 1 is first and presses the hit area. Finger 2 works the button at the same time. Finger 3
// lands on the hit area as well but is not the first, so there is no second "Under:press".
TEST_F(Dispatch, ASecondFingerReachesInterfaceElementsButNotHitAreas) {
    push(Kind::FingerDown, 150, 150, 1);
    push(Kind::FingerDown, 0, 0, 2);
    // A lift carries no position; it still clicks, because the finger counts as being where it was
    // last.
    h.engine->input().push({Kind::FingerUp, {}, 2});
    push(Kind::FingerDown, 160, 160, 3);
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"Under:press", "Btn:down", "Btn:up", "Btn:click"}));
}

TEST(Coordinates, LogicalPixelsAreOnePointThreeWorldUnitsOnEveryScreen) {
    EngineHarness h;
    h.start("[]");
    EXPECT_EQ(h.engine->logicalToWorld({0, 0}), (engine::Vec2{-600, -300}));
    const engine::Vec2 w = h.engine->logicalToWorld({100, 100});
    EXPECT_FLOAT_EQ(w.x, -600 + 130);
    EXPECT_FLOAT_EQ(w.y, -300 + 130);
    // The screen's full height is 600 world units whatever its pixels.
    EXPECT_FLOAT_EQ(h.engine->deviceToLogical({0, 600}).y * 1.3f, 600);
    // The new screen has more pixels but the same 2:1 shape, so the half-width stays 300 * 2160 /
    // 1080 = 600. The device is changed in place, so the conversions must use its current size.
    h.engine->device().screenHeight = 1080;
    h.engine->device().screenWidth = 2160;
    EXPECT_FLOAT_EQ(h.engine->deviceToLogical({0, 1080}).y * 1.3f, 600);
    EXPECT_FLOAT_EQ(h.engine->halfWidth(), 600);
}

TEST_F(Dispatch, AnElementHiddenWhilePressedIsReleasedWithoutAClick) {
    push(Kind::PointerDown, 0, 0);
    h.frames(1);
    // Btn is the second object in the scene text, hence index 1.
    engine::ObjectRef button = h.engine->scene().roots()[1];
    button.setActive(false);
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"Btn:down", "Btn:up"}));
    push(Kind::PointerUp, 0, 0);
    // The button is visible again before the frame handles the queued release, and the pointer is
    // over it. Its press already ended when it was hidden, so this release must not reach it.
    button.setActive(true);
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"Btn:down", "Btn:up"})) << "released once only";
}

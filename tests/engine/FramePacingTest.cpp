// When a frame loop may rest: what the engine says it waits for, and what the pacer draws.

#include "EngineHarness.h"
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gives the tests something to wait for: an operation without effect for timers to call, and a
// routine that lasts a chosen number of fixed steps.
struct Mover : engine::Behaviour {
    Mover() {
        defineOperation("Nothing", [] {});
    }
    engine::Routine fixedSteps(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::nextFixedStep();
        }
    }
};

Mover& addMover(EngineHarness& h) {
    return *h.engine->scene().create("M").addComponent<Mover>();
}

} // namespace

TEST(FramePacing, TheEngineWaitsForItsNextTimerAndNeverWhileSomethingRuns) {
    EngineHarness h;
    h.start("[]");
    h.frames(1);
    // Infinity stands for no deadline at all: the loop may sleep until something happens.
    EXPECT_TRUE(std::isinf(h.engine->secondsToNextStep())) << "nothing set, nothing due";

    Mover& m = addMover(h);
    h.frames(1);
    m.callLater("Nothing", 0.5);
    m.callEvery("Nothing", 2, 2);
    EXPECT_NEAR(h.engine->secondsToNextStep(), 0.5, 1e-9) << "the earliest call";

    m.startRoutine(m.fixedSteps(3));
    EXPECT_EQ(h.engine->secondsToNextStep(), 0) << "a routine runs";
    // Ten frames are about 0.17 seconds, enough for the routine to end but short of the call due
    // at 0.5, so a timer is still pending.
    h.frames(10);
    EXPECT_GT(h.engine->secondsToNextStep(), 0) << "the routine ended";

    h.engine->input().push({engine::InputEvent::Kind::PointerDown, {10, 10}, 0});
    EXPECT_EQ(h.engine->secondsToNextStep(), 0) << "input waits";
    h.frames(1);
    h.engine->input().push({engine::InputEvent::Kind::FingerDown, {10, 10}, 1});
    h.frames(1);
    EXPECT_EQ(h.engine->secondsToNextStep(), 0) << "a finger's going down is seen for a frame";
    h.frames(1);
    EXPECT_GT(h.engine->secondsToNextStep(), 0) << "a finger held still";
    h.engine->input().push({engine::InputEvent::Kind::Wheel, {10, 10}, 0, 1});
    h.frames(1);
    EXPECT_EQ(h.engine->secondsToNextStep(), 0) << "the wheel's turn is seen for a frame";

    engine::ObjectRef later = h.engine->scene().create("Later");
    later.setActive(false);
    later.addComponent<Mover>();
    h.frames(2);
    EXPECT_GT(h.engine->secondsToNextStep(), 0) << "an inactive object waits for no frame";
    // Activating it is enough to end the rest, without a step in between.
    later.setActive(true);
    EXPECT_EQ(h.engine->secondsToNextStep(), 0) << "its start waits for the next frame";
}

TEST(FramePacing, AFrameIsDrawnWhenItsListChangesOrTheRendererHasNotSettled) {
    EngineHarness h;
    h.start("[]");
    engine::FramePacer pacer;
    std::string text = "00:01";
    render::DrawList list;
    list.items.push_back({});
    list.items.back().kind = render::DrawItem::Kind::Text;
    // The item holds a view of the local string, not a copy, so `text` must outlive the list.
    list.items.back().text = text;

    EXPECT_TRUE(pacer.mustDraw(list)) << "the first frame";
    pacer.drawn(true);
    EXPECT_EQ(pacer.secondsToWait(*h.engine), 0) << "a drawn frame is followed by another";
    EXPECT_FALSE(pacer.mustDraw(list));
    EXPECT_TRUE(std::isinf(pacer.secondsToWait(*h.engine)));

    // Same length, so the characters are overwritten in place and the view stays valid. The list
    // itself is unchanged; only a pacer that compares with its own copy of the characters notices.
    text = "00:02"; // the same view of other text
    EXPECT_TRUE(pacer.mustDraw(list)) << "the text changed under the list";
    // False reports that the renderer has not settled, so the same list must be drawn again.
    pacer.drawn(false);
    EXPECT_TRUE(pacer.mustDraw(list)) << "the renderer still refines it";
    pacer.drawn(true);
    EXPECT_FALSE(pacer.mustDraw(list));
    list.items.back().tint.a = 0.5f;
    EXPECT_TRUE(pacer.mustDraw(list)) << "a fade";
    pacer.drawn(true);
    pacer.redraw();
    EXPECT_TRUE(pacer.mustDraw(list)) << "asked for";
    // One for each time mustDraw said yes: the first frame, the new text, the refinement, the fade
    // and the redraw. drawn() was called only four times, as nothing follows the last answer.
    EXPECT_EQ(pacer.framesDrawn(), 5);
}

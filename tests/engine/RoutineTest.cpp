// Routines, repeating timers and delayed calls on the frame clock.

#include "EngineHarness.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

struct Counter : engine::Behaviour {
    int fixedSteps = 0;
    int endsOfFrame = 0;
    int ticks = 0;
    bool finished = false;
    // Timers find an operation by the name given here, so it has to match the text passed to
    // callEvery and callLater.
    Counter() {
        defineOperation("Tick", [this] { ++ticks; });
    }
    engine::Routine countFixed(int n) {
        for (int i = 0; i < n; ++i) {
            // The wait comes before the count, so `fixedSteps` is the number of steps lived
            // through. With n = 0 the loop is skipped and the routine finishes without ever
            // waiting.
            co_await engine::nextFixedStep();
            ++fixedSteps;
        }
        finished = true;
    }
    engine::Routine countEnds() {
        // Never finishes by itself, so it stays in the scheduler's count until something stops it.
        for (;;) {
            co_await engine::endOfFrame();
            ++endsOfFrame;
        }
    }
};

Counter& addCounter(EngineHarness& h, const std::string& name) {
    engine::ObjectRef o = h.engine->scene().create(name);
    // The scene owns the component; the reference is good until its object is destroyed.
    return *o.addComponent<Counter>();
}

} // namespace

TEST(Routines, FixedStepsComeFiftyTimesASecondAndEndOfFrameOncePerFrame) {
    EngineHarness h;
    h.start("[]");
    Counter& c = addCounter(h, "C");
    // 1000 steps are far more than the 50 of this test, so the routine is still running when the
    // routines are counted.
    c.startRoutine(c.countFixed(1000));
    c.startRoutine(c.countEnds());
    h.frames(60);
    EXPECT_EQ(c.fixedSteps, 50);
    EXPECT_EQ(c.endsOfFrame, 60);
    EXPECT_EQ(h.engine->scheduler().routineCount(), 2u);
}

TEST(Routines, RunAtOnceUntilTheirFirstWaitAndEndWhenDone) {
    EngineHarness h;
    h.start("[]");
    Counter& c = addCounter(h, "C");
    c.startRoutine(c.countFixed(0));
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(h.engine->scheduler().routineCount(), 0u);
}

TEST(Routines, StopWhenTheirObjectIsDestroyedOrDeactivated) {
    EngineHarness h;
    h.start("[]");
    Counter& a = addCounter(h, "A");
    Counter& b = addCounter(h, "B");
    a.startRoutine(a.countEnds());
    b.startRoutine(b.countEnds());
    h.frames(2);
    // Checked with no frame in between: both routines are gone as soon as these calls return.
    // After this, `a` must not be touched.
    b.object().setActive(false);
    h.engine->scene().destroy(a.object());
    EXPECT_EQ(h.engine->scheduler().routineCount(), 0u);
    h.frames(3);
    b.object().setActive(true);
    h.frames(3);
    EXPECT_EQ(b.endsOfFrame, 2) << "a stopped routine does not come back";
}

TEST(Timers, RepeatAtOnceThenEverySecondAndDelayedCallsFireOnce) {
    EngineHarness h;
    h.start("[]");
    Counter& c = addCounter(h, "C");
    // First after 0 seconds, then every second. The next tick falls on the 60th frame, and 600
    // more frames add ten: 2 + 10 = 12.
    c.callEvery("Tick", 0, 1);
    EXPECT_EQ(c.ticks, 1) << "at once";
    h.frames(59);
    EXPECT_EQ(c.ticks, 1);
    h.frames(1);
    EXPECT_EQ(c.ticks, 2);
    h.frames(600);
    EXPECT_EQ(c.ticks, 12);
    // 0.05 s is three frames of 1/60 s, so two frames are too few. The repeating timer is not due
    // again for 60 frames and cannot disturb the count.
    c.callLater("Tick", 0.05);
    h.frames(2);
    EXPECT_EQ(c.ticks, 12);
    h.frames(1);
    EXPECT_EQ(c.ticks, 13);
    c.callLater("NoSuchOperation", 0);
    h.frames(1);
    EXPECT_TRUE(engine::Log::contains("no operation named NoSuchOperation"));
    h.engine->scene().destroy(c.object());
    EXPECT_EQ(h.engine->scheduler().timerCount(), 0u);
}

// Writes its object's name to a shared list when its operation "Note" is called.
struct Noter : engine::Behaviour {
    // Set by the test after the component is added; it has to point to a list before "Note" is
    // called.
    std::vector<std::string>* calls = nullptr;
    Noter() {
        defineOperation("Note", [this] { calls->push_back(object().name()); });
    }
};

TEST(Timers, CallsDueAtTheSameMomentRunInTheOrderTheyWereMade) {
    EngineHarness h;
    h.start("[]");
    std::vector<std::string> calls;
    auto noter = [&](const std::string& name) -> Noter& {
        Noter& n = *h.engine->scene().create(name).addComponent<Noter>();
        n.calls = &calls;
        return n;
    };
    Noter& later = noter("Later");
    Noter& sooner = noter("Sooner");
    // Due together: the order the calls were made in decides, not the objects' order.
    sooner.callLater("Note", 0.5);
    later.callLater("Note", 0.5);
    later.callLater("Note", 0.5);
    // Half a second is 30 frames; one more leaves room for rounding. Later's two equal calls both
    // run, so they are not merged.
    h.frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"Sooner", "Later", "Later"}));
}

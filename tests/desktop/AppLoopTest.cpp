// The frame loop the windowed backends share: the time each frame plays out, the screen it
// syncs, and which frames it shows.

#include "platform/app/AppLoop.h"
#include "DesktopSession.h"

#include <gtest/gtest.h>

namespace {

// A backend whose clock and drawable the test sets.
struct ScriptedBackend : AppBackend {
    double now = 100;
    int width = 1280, height = 720;
    float density = 0;
    int shown = 0;
    void drawableSize(int& w, int& h) override {
        w = width;
        h = height;
    }
    float pixelsPerMm() override { return density; }
    double frameTime() override { return now; }
    void show() override { ++shown; }
};

// The loop on a hidden window's GL context, stepping that window's game.
struct LoopOnAWindow {
    DesktopSession session;
    StartupPhases phases;
    AppLoop loop{session.app().engine(),
                 AppLoop::gameLook(session.app().engine(), TERRAGRID_ASSETS_DIR, true), phases};
    ScriptedBackend backend;
    engine::Engine& engine() { return session.app().engine(); }
};

struct StepCase {
    const char* name;
    double elapsed;     // on the backend's clock since the last frame
    double plannedWait; // the backend's wait before the frame
    double played;      // what the engine steps
};

} // namespace

TEST(AppLoop, AFrameStepsTheTimeSinceTheLastClampedUnlessItWasAWaitAtRest) {
    LoopOnAWindow w;
    ASSERT_TRUE(w.loop.valid()) << w.loop.error();
    const double start = w.engine().time();
    w.loop.frame(w.backend, 0);
    EXPECT_EQ(w.engine().time(), start) << "the first frame has no last one to measure from";
    const StepCase cases[] = {
        {"a frame's time", 0.016, 0, 0.016},
        {"a stall", 3, 0, AppLoop::kLongestFrame},
        {"a stall after a short wait", 3, 0.05, AppLoop::kLongestFrame},
        {"a wait at rest", 3, 5, 3},
        {"longer than the wait planned", 7, 5, 5},
        {"a clock that went back", -1, 0, 0},
    };
    for (const StepCase& c : cases) {
        const double before = w.engine().time();
        w.backend.now += c.elapsed;
        w.loop.frame(w.backend, c.plannedWait);
        EXPECT_NEAR(w.engine().time() - before, c.played, 1e-9) << c.name;
    }
}

namespace {

// With no time passing, the game comes to rest (texts just resized may take a few frames to
// be drawn whole); then frames show nothing. The frames shown by then.
int shownOnceAtRest(LoopOnAWindow& w) {
    for (int i = 0; i < 20; ++i) {
        w.loop.frame(w.backend, 0);
    }
    const int shownAtRest = w.backend.shown;
    for (int i = 0; i < 5; ++i) {
        w.loop.frame(w.backend, 0);
    }
    EXPECT_EQ(w.backend.shown, shownAtRest) << "a frame at rest is shown";
    return shownAtRest;
}

} // namespace

TEST(AppLoop, SyncsTheScreenAndShowsOnlyTheFramesItDrew) {
    LoopOnAWindow w;
    ASSERT_TRUE(w.loop.valid()) << w.loop.error();
    w.backend.width = 1000;
    w.backend.height = 600;
    w.loop.frame(w.backend, 0);
    EXPECT_EQ(w.engine().device().screenWidth, 1000);
    EXPECT_EQ(w.engine().device().screenHeight, 600);
    EXPECT_EQ(w.backend.shown, 1) << "the first frame is drawn and shown";
    const int shownAtRest = shownOnceAtRest(w);
    EXPECT_EQ(w.loop.framesDrawn(), w.backend.shown);
    w.loop.redraw();
    w.loop.frame(w.backend, 0);
    EXPECT_EQ(w.backend.shown, shownAtRest + 1) << "a redraw asked for is not shown";
    // The window moves to a monitor of 96 dpi, where the 600 pixels are 159 mm high: the
    // interface is drawn smaller, and comes to rest again.
    w.backend.density = 96 / 25.4f;
    w.loop.frame(w.backend, 0);
    EXPECT_EQ(w.engine().pixelsPerMm(), w.backend.density);
    EXPECT_LT(w.engine().interfaceScale(), 1);
    EXPECT_EQ(w.backend.shown, shownAtRest + 2) << "a new density is not drawn";
    shownOnceAtRest(w);
}

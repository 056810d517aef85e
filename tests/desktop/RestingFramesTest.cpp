// A game at rest draws nothing; what it last drew is what a loop drawing every frame shows.

#include "DesktopSession.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

// What the window's framebuffer holds now.
std::vector<std::uint8_t> windowPixels(DesktopSession& s) {
    const engine::Device& device = s.app().engine().device();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(device.screenWidth) *
                                     static_cast<std::size_t>(device.screenHeight) * 4);
    glReadPixels(0, 0, device.screenWidth, device.screenHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return pixels;
}

struct Played {
    std::vector<std::uint8_t> shown; // what the window shows at the end
    int drawnAtRest = 0;             // frames drawn over the resting frames
};

// Plays `steps` in a new window, a frame after each (drawn, or drawn only when it must be,
// as the program's loop at rest draws), then `rest` frames of nothing happening.
Played play(const Steps& steps, int rest, bool always) {
    DesktopSession s;
    Played played;
    const auto frame = [&] {
        s.runner().frames(1);
        if (always) {
            s.app().drawFrame();
            played.shown = windowPixels(s);
            return true;
        }
        const bool drawn = s.app().drawIfChanged();
        if (drawn) {
            played.shown = windowPixels(s);
        }
        return drawn;
    };
    for (const std::string& line : steps) {
        s.run(line);
        frame();
    }
    for (int i = 0; i < rest; ++i) {
        played.drawnAtRest += frame() ? 1 : 0;
    }
    return played;
}

} // namespace

TEST(RestingFrames, WhatARestingGameLastDrewIsWhatEveryFrameDrawnShows) {
    const Steps board{"frames 1", "click BASIC", "frames 2", "place", "place"};
    struct Case {
        const char* name;
        Steps steps;
        int rest;      // frames of nothing after them (60 a second)
        int mostDrawn; // at most this many of them drawn
    };
    Steps pan = board;
    for (const char* line : {"down 300 120", "move 340 150", "move 380 170", "up"}) {
        pan.push_back(line);
    }
    Steps pinch = board;
    for (const char* line : {"touch 1 420 300", "touch 2 560 300", "touch 2 620 300",
                             "touch 2 660 300", "untouch 2", "untouch 1"}) {
        pinch.push_back(line);
    }
    const std::vector<Case> cases{
        // The menu's buttons fade for a tenth of a second when pressed and let go.
        {"a button pressed on the menu", {"frames 1", "down 60 60", "up"}, 30, 8},
        // The map is made again, sharp, a few frames after it stops.
        {"the map panned", pan, 30, 8},
        {"the map pinched", pinch, 30, 8},
        // Its text changes once a second: a frame drawn for each.
        {"the board's timer", board, 150, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played everyFrame = play(c.steps, c.rest, true);
        const Played resting = play(c.steps, c.rest, false);
        ASSERT_FALSE(resting.shown.empty()) << "nothing was drawn";
        EXPECT_TRUE(resting.shown == everyFrame.shown)
            << "the frame at rest is not the one drawing every frame ends on";
        EXPECT_LE(resting.drawnAtRest, c.mostDrawn);
    }
}

// On a software rasteriser the map and its pieces are kept as a texture while they only move
// or zoom: frames drawn from it must show what drawing them directly shows.

#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A game with three pieces placed.
constexpr const char* kGameStartScript = "frames 1\nclick BASIC\nframes 2\nplace\nplace\nplace";

using Steps = std::vector<std::string>;

// Plays script lines, each followed by a frame drawn in the window, as the program's loop
// draws one.
void playDrawn(DesktopSession& s, const Steps& steps) {
    for (const std::string& line : steps) {
        s.run(line);
        s.runner().frames(1);
        s.app().drawFrame();
    }
}

// The same with no frame drawn: the next picture is the window's first.
void playUndrawn(DesktopSession& s, const Steps& steps) {
    for (const std::string& line : steps) {
        s.run(line + "\nframes 1");
    }
}

// After `zoomSteps` presses of "+", two fingers spread from 140 to 140 + `spread` pixels
// apart in ten moves (closer for a negative spread), then still for `rest` frames, still
// touching.
Steps pinch(int spread, int rest, int zoomSteps = 0) {
    Steps steps(static_cast<std::size_t>(zoomSteps), "click BUTTONPLUS");
    steps.insert(steps.end(), zoomSteps > 0 ? 4 : 0, "frames 0");
    steps.insert(steps.end(), {"touch 1 420 300", "touch 2 560 300"});
    for (int step = 1; step <= 10; ++step) {
        steps.push_back("touch 2 " + std::to_string(560 + spread * step / 10) + " 300");
    }
    steps.insert(steps.end(), static_cast<std::size_t>(rest), "frames 0");
    return steps;
}

// Zoomed in by four steps, a drag of the map by (`dx`, `dy`) logical pixels in ten moves,
// then still for `rest` frames, still pressed.
Steps zoomedPan(float dx, float dy, int rest) {
    Steps steps(4, "click BUTTONPLUS");
    steps.insert(steps.end(), 4, "frames 0");
    steps.push_back("down 400 230");
    for (int step = 1; step <= 10; ++step) {
        steps.push_back("move " + std::to_string(400 + dx * static_cast<float>(step) / 10) + " " +
                        std::to_string(230 + dy * static_cast<float>(step) / 10));
    }
    steps.insert(steps.end(), static_cast<std::size_t>(rest), "frames 0");
    return steps;
}

// The share of pixels of two images of one size that differ by more than `tolerance` on a
// channel.
double shareDiffering(const RgbImage& a, const RgbImage& b, int tolerance) {
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 2 < a.pixels.size() && i + 2 < b.pixels.size(); i += 3) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size() / 3);
}

// `steps` played in a new window with no frame drawn, then pictured: its map drawn directly.
RgbImage drawnDirectly(const Steps& steps, const std::string& name) {
    DesktopSession fresh;
    fresh.run(kGameStartScript);
    playUndrawn(fresh, steps);
    RgbImage image = fresh.picture(name);

    EXPECT_FALSE(fresh.app().lastFrame().mapFromTexture) << "a first frame drew a texture";
    return image;
}

} // namespace

// Each test takes the directly drawn picture first: the game keeps its state in globals, so
// two sessions never run side by side.

// Fingers spread, and closed on a map zoomed in first: a zoom out is drawn from a texture
// made coarser for it, which the screen grows into.
struct PinchCase {
    int spread, zoomSteps;
};
constexpr PinchCase kPinches[] = {{100, 0}, {-60, 4}};

TEST(MapTexture, AtRestAfterAPinchTheMapIsAsSharpAsDrawnDirectly) {
    for (const PinchCase& pinchCase : kPinches) {
        SCOPED_TRACE(pinchCase.spread);
        const Steps steps = pinch(pinchCase.spread, 5, pinchCase.zoomSteps);
        const RgbImage direct = drawnDirectly(steps, "direct");
        DesktopSession s;
        s.run(kGameStartScript);
        const auto moves = static_cast<std::ptrdiff_t>(steps.size() - 15);
        playDrawn(s, Steps(steps.begin(), steps.begin() + moves));
        // From the second move on, every frame of the pinch is drawn from a texture.
        int directFrames = 0;
        for (auto step = steps.begin() + moves; step != steps.end() - 5; ++step) {
            playDrawn(s, {*step});
            directFrames += s.app().lastFrame().mapFromTexture ? 0 : 1;
        }
        EXPECT_LE(directFrames, 1) << "a pinch drew the map directly";
        playDrawn(s, Steps(5, "frames 0"));
        const RgbImage rested = s.picture("rested");

        EXPECT_TRUE(s.app().lastFrame().mapFromTexture);
        EXPECT_FALSE(s.app().lastFrame().mapTextureMade) << "the resting map was made again";
        // Smoothed over a larger grid, edge pixels round a little differently; a texture of
        // another zoom would put whole coasts apart.
        EXPECT_LT(shareDiffering(rested, direct, 40), 0.005)
            << "a resting map from its texture differs from the map drawn";
    }
}

TEST(MapTexture, WhileMovingTheTextureStandsInCloseToTheDrawnMap) {
    for (const PinchCase& pinchCase : {PinchCase{40, 0}, PinchCase{-40, 4}}) {
        SCOPED_TRACE(pinchCase.spread);
        const Steps steps = pinch(pinchCase.spread, 0, pinchCase.zoomSteps);
        const RgbImage direct = drawnDirectly(steps, "moving-direct");
        DesktopSession s;
        s.run(kGameStartScript);
        playDrawn(s, steps);
        const RgbImage moving = s.picture("moving");
        ASSERT_TRUE(s.app().lastFrame().mapFromTexture);
        ASSERT_FALSE(s.app().lastFrame().mapTextureMade);
        // Scaled from the zoom it was made at: softer edges, but every shape where it belongs.
        EXPECT_LT(shareDiffering(moving, direct, 40), 0.03) << "the stand-in strays from the map";
    }
}

TEST(MapTexture, AFullBoardPinchedInAndOutShowsTheDrawnMapAsItGoes) {
    // Every name shown, laid out again now and then as the fingers spread and close: what
    // changed under the texture and what came into view are drawn into it as they come.
    std::string board = "frames 1\nclick BASIC\nframes 2";
    for (int i = 0; i < 115; ++i) {
        board += "\nplace";
    }
    Steps steps(4, "click BUTTONPLUS");
    steps.insert(steps.end(), 4, "frames 0");
    steps.insert(steps.end(), {"touch 1 420 300", "touch 2 560 300"});
    for (int i = 1; i <= 40; ++i) {
        steps.push_back("touch 2 " + std::to_string(560 + 3 * i) + " 300");
    }
    for (int i = 1; i <= 30; ++i) {
        steps.push_back("touch 2 " + std::to_string(680 - 3 * i) + " 300");
    }
    RgbImage direct;
    {
        DesktopSession fresh;
        fresh.run(board);
        playUndrawn(fresh, steps);
        direct = fresh.picture("direct");
    }
    DesktopSession s;
    s.run(board);
    int mended = 0;
    for (const std::string& step : steps) {
        playDrawn(s, {step});
        mended += s.app().lastFrame().mapTextureUpdated ? 1 : 0;
    }
    EXPECT_GT(mended, 0) << "the texture was never drawn into as the view changed";
    // Scaled, the texture's edges differ from the drawn map's by about half a percent of the
    // pixels here; a piece left out of it where it came into view adds more than as much.
    EXPECT_LT(shareDiffering(s.picture("moving"), direct, 40), 0.01)
        << "the stand-in strays from the map";
}

TEST(MapTexture, AChangeUnderTheTextureShowsAtOnce) {
    // Each change after the texture is made (over the still map, once the timer's text has
    // changed a few times): the frame that follows shows the map as it is, also when the
    // loop came to rest meanwhile (the smoothing's texture let go).
    for (const bool rested : {false, true}) {
        for (const char* change : {"place", "drop 0 -80", "hintdown"}) {
            SCOPED_TRACE(std::string(change) + (rested ? ", after a rest" : ""));
            const Steps steps{"wait 1", "wait 1", "wait 1", "wait 1", "frames 0", change};
            const RgbImage direct = drawnDirectly(steps, "direct");
            DesktopSession s;
            s.run(kGameStartScript);
            playDrawn(s, Steps(steps.begin(), steps.end() - 1));
            ASSERT_TRUE(s.app().lastFrame().mapFromTexture) << "a resting map has no texture";
            if (rested) {
                s.app().rest();
            }
            playDrawn(s, {change});
            EXPECT_LT(shareDiffering(s.picture("after"), direct, 8), 0.001)
                << "an old texture shows";
        }
    }
}

TEST(MapTexture, AZoomedPanDrawsOnlyWhatCameIntoViewAndShowsTheDrawnMap) {
    // Moves of whole and of fractions of pixels, in every direction, and a pan longer than
    // the screen, which leaves nothing to keep.
    struct Case {
        float dx, dy;
        bool kept;
    };
    for (const Case& pan : {Case{37, -21, true}, Case{-52.3f, 18.7f, true}, Case{900, 0, false}}) {
        SCOPED_TRACE(std::to_string(pan.dx) + " " + std::to_string(pan.dy));
        const Steps steps = zoomedPan(pan.dx, pan.dy, 0);
        const RgbImage direct = drawnDirectly(steps, "pan-direct");
        DesktopSession s;
        s.run(kGameStartScript);
        const std::size_t firstMove = steps.size() - 10;
        playDrawn(s, Steps(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(firstMove)));
        ASSERT_TRUE(s.app().lastFrame().mapFromTexture) << "a resting zoomed map has no texture";
        int made = 0, updated = 0;
        for (std::size_t i = firstMove; i < steps.size(); ++i) {
            playDrawn(s, {steps[i]});
            made += s.app().lastFrame().mapTextureMade ? 1 : 0;
            updated += s.app().lastFrame().mapTextureUpdated ? 1 : 0;
        }
        if (pan.kept) {
            // The candidate on its card was in the texture while everything rested; from the
            // first move on it moves against the map, drawn over the texture, and only where
            // it was is drawn again.
            EXPECT_EQ(made, 0) << "a pan made the whole texture again";
            EXPECT_GE(updated, 8) << "a pan drew the map directly";
        }
        // Shown on whole pixels, at the zoom it was drawn: a fraction of a pixel off.
        EXPECT_LT(shareDiffering(s.picture("pan"), direct, 40), 0.03)
            << "a panned texture strays from the map drawn";
        playDrawn(s, Steps(5, "frames 0"));
        EXPECT_LT(shareDiffering(s.picture("rested"), direct, 40), 0.005)
            << "a map resting after a pan differs from the map drawn";
    }
}

TEST(MapTexture, AStillMapIsKeptOnlyOnceFramesOverItKeepChangingOrItMoves) {
    struct Case {
        const char* what;
        const char* start;
        Steps steps;
        bool texture;
    };
    const Case cases[] = {
        // The same frame drawn again and again is a picture at rest, as a loop at rest draws it.
        {"a menu drawn every frame", "frames 1", Steps(8, "frames 0"), false},
        {"a board whose timer ticks", kGameStartScript, Steps(5, "wait 1"), true},
        {"a board zoomed",
         kGameStartScript,
         {"click BUTTONPLUS", "frames 0", "frames 0", "frames 0", "frames 0"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopSession s;
        s.run(c.start);
        playDrawn(s, c.steps);
        EXPECT_EQ(s.app().lastFrame().mapFromTexture, c.texture);
    }
}

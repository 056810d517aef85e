// pan_frames: the frame times of a zoomed pan of the finished mode-0 board (every piece placed)
// in a real window: run it under an X server. The map is zoomed in by four wheel steps about
// the screen's centre, then dragged round a 150-pixel circle, a step a frame, as a finger pans
// it. A frame is timed from its input to its picture presented and finished.
//   pan_frames WIDTH HEIGHT [FRAMES]
// Prints the median and 90th percentile of FRAMES frames (after one unmeasured lap), and in
// how many of them the map texture was made again in full or in part, and how many vertices
// went to the driver a frame.

#include "platform/sdl/DesktopApp.h"

#include "engine/Log.h"
#include "game/script/ScriptRunner.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kRadius = 150; // logical pixels
constexpr int kFramesPerLap = 120;
constexpr int kZoomSteps = 4;

struct Counts {
    int made = 0, updated = 0;
    std::size_t uploaded = 0; // vertices
};

// One frame as the program's loop runs it, the input queued first.
double frame(DesktopApp& app, engine::Engine& engine, const engine::InputEvent& event,
             Counts& counts) {
    const auto start = std::chrono::steady_clock::now();
    SDL_PumpEvents();
    engine.input().push(event);
    engine.step(game::ScriptRunner::kFrameSeconds);
    app.drawFrame();
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    glFinish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    counts.made += app.lastFrame().mapTextureMade ? 1 : 0;
    counts.updated += app.lastFrame().mapTextureUpdated ? 1 : 0;
    counts.uploaded += app.lastFrame().verticesUploaded;
    return took.count();
}

double percentile(std::vector<double> times, double share) {
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[at];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: pan_frames WIDTH HEIGHT [FRAMES]\n";
        return 2;
    }
    engine::Log::setSink({});
    DesktopOptions o;
    o.assetsDir = TERRAGRID_ASSETS_DIR;
    o.dataDir = (std::filesystem::temp_directory_path() / "terragrid-pan-bench").string();
    o.seed = 1;
    o.width = std::stoi(argv[1]);
    o.height = std::stoi(argv[2]);
    const int measured = argc > 3 ? std::stoi(argv[3]) : 2 * kFramesPerLap;
    DesktopApp app(o);
    if (!app.ready()) {
        std::cerr << app.error() << "\n";
        return 1;
    }
    engine::Engine& engine = app.engine();
    std::ostringstream out;
    game::ScriptRunner runner(engine, app.probe(), out);
    std::string commands = "frames 1\nclick BASIC\nframes 2\n";
    for (int i = 0; i < 115; ++i) {
        commands += "place\n";
    }
    std::istringstream script(commands);
    if (runner.run(script, std::cerr) != 0 || app.probe().candidatePosition()) {
        std::cerr << "the board could not be filled\n";
        return 1;
    }
    using Kind = engine::InputEvent::Kind;
    const engine::Vec2 size =
        engine.deviceToLogical({static_cast<float>(engine.device().screenWidth),
                                static_cast<float>(engine.device().screenHeight)});
    const engine::Vec2 centre = size * 0.5f;
    Counts counts;
    frame(app, engine, {Kind::PointerMove, centre, 0}, counts);
    for (int step = 0; step < kZoomSteps; ++step) {
        frame(app, engine, {Kind::Wheel, centre, 0, 1}, counts);
    }
    const auto onCircle = [&](int i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kFramesPerLap;
        return engine::Vec2{centre.x + kRadius * std::cos(angle),
                            centre.y + kRadius * std::sin(angle)};
    };
    frame(app, engine, {Kind::PointerDown, onCircle(0), 0}, counts);
    int i = 1;
    for (; i <= kFramesPerLap; ++i) {
        frame(app, engine, {Kind::PointerMove, onCircle(i), 0}, counts);
    }
    counts = {};
    std::vector<double> times;
    for (int n = 0; n < measured; ++n, ++i) {
        times.push_back(frame(app, engine, {Kind::PointerMove, onCircle(i), 0}, counts));
    }
    const Counts measuredCounts = counts;
    frame(app, engine, {Kind::PointerUp, onCircle(i), 0}, counts);
    std::cout << "zoomed pan at " << engine.device().screenWidth << "x"
              << engine.device().screenHeight << ": median " << percentile(times, 0.5)
              << " ms, p90 " << percentile(times, 0.9) << " ms over " << measured
              << " frames; map texture made in " << measuredCounts.made << ", updated in "
              << measuredCounts.updated << "; "
              << measuredCounts.uploaded / static_cast<std::size_t>(measured)
              << " vertices uploaded a frame" << std::endl;
    return 0;
}

// One frame of the game's logic (input, routines, per-frame steps, timers) while two fingers
// pinch and the first of them drags the map, on a mode 0 board with all 115 pieces placed
// and labelled. Reports time and heap allocations per frame.

#include "engine/Log.h"
#include "game/script/ScriptRunner.h"
#include "platform/headless/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
}

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// GCC takes the replaced operator new's malloc for a mismatch with free; they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

void FullBoardPinchAndDrag(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "terragrid-bench";
    std::filesystem::remove_all(dataDir);
    HeadlessOptions options;
    options.assetsDir = TERRAGRID_ASSETS_DIR;
    options.dataDir = dataDir.string();
    options.seed = 1;
    HeadlessApp app(options);
    std::ostringstream out;
    game::ScriptRunner runner(app.engine(), app.probe(), out);
    // The board is set up by script; a line that fails makes the figure meaningless.
    const char* setup[] = {"frames 1", "click BASIC"};
    std::vector<std::string> lines(std::begin(setup), std::end(setup));
    lines.insert(lines.end(), 115, "place");
    // Two fingers down on the map; the first one also holds the primary pointer on the map.
    lines.insert(lines.end(), {"touch 0 300 200", "touch 1 420 200"});
    for (const std::string& line : lines) {
        if (const auto status = runner.runLine(line); !status) {
            state.SkipWithError((line + ": " + status.error()).c_str());
            return;
        }
    }
    engine::Log::clear();

    engine::Engine& e = app.engine();
    float spread = 0;
    std::uint64_t frames = 0;
    const std::uint64_t before = gAllocations.load();
    for (auto _ : state) {
        // Fingers apart and together, the first one moving the map a little.
        spread = spread > 40 ? 0 : spread + 2;
        e.input().push({engine::InputEvent::Kind::FingerMove, {300 - spread / 4, 200}, 0});
        e.input().push({engine::InputEvent::Kind::FingerMove, {420 + spread, 200}, 1});
        e.step(game::ScriptRunner::kFrameSeconds);
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["placed"] = app.probe().stateJson().find("\"placed\":115") != std::string::npos;
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(FullBoardPinchAndDrag)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

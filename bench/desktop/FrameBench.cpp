// Cost of one frame of a full mode-0 board (every piece placed, every label shown) while two
// fingers pinch the map: the engine's step, its draw list, the renderer's submission and,
// through glFinish, the rasteriser's work (llvmpipe here), which is most of it.

#include "platform/sdl/DesktopApp.h"

#include "engine/Log.h"
#include "game/script/ScriptRunner.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

struct FullBoard {
    FullBoard() {
        engine::Log::setSink({});
        DesktopOptions o;
        o.assetsDir = TERRAGRID_ASSETS_DIR;
        o.dataDir = (std::filesystem::temp_directory_path() / "terragrid-bench").string();
        o.seed = 1;
        o.offscreen = true;
        app = std::make_unique<DesktopApp>(o);
        if (!app->ready()) {
            std::cerr << app->error() << "\n";
            std::exit(1);
        }
        runner = std::make_unique<game::ScriptRunner>(app->engine(), app->probe(), out);
        std::string commands = "frames 1\nclick BASIC\nframes 2\n";
        for (int i = 0; i < 115; ++i) {
            commands += "place\n"; // past the last piece, place does nothing
        }
        commands += "touch 1 420 300\ntouch 2 560 300\n";
        std::istringstream script(commands);
        if (runner->run(script, std::cerr) != 0 || app->probe().candidatePosition()) {
            std::cerr << "the board could not be filled\n";
            std::exit(1);
        }
    }
    std::ostringstream out;
    std::unique_ptr<DesktopApp> app;
    std::unique_ptr<game::ScriptRunner> runner;
};

FullBoard& fullBoard() {
    static FullBoard board;
    return board;
}

// Moves the two fingers apart and back over three seconds, so the zoom changes every frame,
// from the whole board to three times as large and back.
void pinch(engine::Engine& engine, int frame) {
    constexpr int kHalfCycle = 90;
    const int step = frame % (2 * kHalfCycle);
    const float spread =
        140 +
        280 * static_cast<float>(step < kHalfCycle ? step : 2 * kHalfCycle - step) / kHalfCycle;
    engine.input().push({engine::InputEvent::Kind::FingerMove, {490 - spread / 2, 300}, 1});
    engine.input().push({engine::InputEvent::Kind::FingerMove, {490 + spread / 2, 300}, 2});
}

// The game's side of a frame: the engine's step with the pinch, and its draw list.
void FullBoardPinchEngineSide(benchmark::State& state) {
    FullBoard& board = fullBoard();
    engine::Engine& engine = board.app->engine();
    render::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        pinch(engine, frame++);
        engine.step(game::ScriptRunner::kFrameSeconds);
        engine.buildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(FullBoardPinchEngineSide)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The whole frame until it is drawn: step, draw list, the renderer's GL calls and the
// rasteriser finishing them. On a software rasteriser the map is mostly drawn from its
// texture, made again now and then (mapTextures: how often, a frame), or with only what
// changed under it or came into view drawn again (mapTexturesMended); mapsDrawnDirectly:
// how often it is drawn without it.
void FullBoardPinchFrame(benchmark::State& state) {
    FullBoard& board = fullBoard();
    engine::Engine& engine = board.app->engine();
    int frame = 0;
    int mapTextures = 0, mapTexturesMended = 0, mapsDrawnDirectly = 0;
    for (auto _ : state) {
        pinch(engine, frame++);
        engine.step(game::ScriptRunner::kFrameSeconds);
        board.app->drawFrame();
        glFinish();
        mapTextures += board.app->lastFrame().mapTextureMade ? 1 : 0;
        mapTexturesMended += board.app->lastFrame().mapTextureUpdated ? 1 : 0;
        mapsDrawnDirectly += board.app->lastFrame().mapFromTexture ? 0 : 1;
    }
    state.counters["mapTextures"] =
        benchmark::Counter(mapTextures, benchmark::Counter::kAvgIterations);
    state.counters["mapTexturesMended"] =
        benchmark::Counter(mapTexturesMended, benchmark::Counter::kAvgIterations);
    state.counters["mapsDrawnDirectly"] =
        benchmark::Counter(mapsDrawnDirectly, benchmark::Counter::kAvgIterations);
    const render::FrameStats& stats = board.app->lastFrame();
    std::size_t triangles = 0;
    for (const render::DrawItem& item : board.app->lastDrawList().items) {
        triangles += item.mesh ? item.mesh->indices.size() / 3 : 0;
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["items"] = static_cast<double>(board.app->lastDrawList().items.size());
    state.counters["uploadedVertices"] = static_cast<double>(stats.verticesUploaded);
}
BENCHMARK(FullBoardPinchFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

// The cost of a clip's first play: Ogg Vorbis decoding of its range and conversion to the
// output's rate (48 kHz, as phones' outputs commonly run), for the longest spoken name and
// the applause.

#include "engine/Resources.h"
#include "platform/common/SoundBanks.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void DecodeToOutputRate(benchmark::State& state, const std::string& path) {
    engine::Resources resources(TERRAGRID_ASSETS_DIR);
    const engine::SoundClip* clip = resources.sound(path);
    if (!clip) {
        state.SkipWithError(("no sound " + path).c_str());
        return;
    }
    for (auto _ : state) {
        // A fresh set of banks each time: the first play opens the file as well.
        SoundBanks banks;
        std::string error;
        benchmark::DoNotOptimize(banks.clipSamples(*clip, 48000, error));
    }
}

} // namespace

BENCHMARK_CAPTURE(DecodeToOutputRate, LongestName, std::string("6/c4"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeToOutputRate, Applause, std::string("3hakusyu"))
    ->Unit(benchmark::kMillisecond);

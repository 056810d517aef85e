// The cost of a clip's first play: Ogg Vorbis decoding and conversion to the output's rate
// (48 kHz, as phones' outputs commonly run), for the longest spoken name and the applause.

#include "VorbisDecoding.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void DecodeToOutputRate(benchmark::State& state, const std::string& clip) {
    const std::string file = std::string(TERRAGRID_ASSETS_DIR) + "/sounds/" + clip;
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(decodeVorbisMono(file, 48000, error));
    }
}

} // namespace

BENCHMARK_CAPTURE(DecodeToOutputRate, LongestName, std::string("6/c4.ogg"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeToOutputRate, Applause, std::string("3hakusyu.ogg"))
    ->Unit(benchmark::kMillisecond);

#pragma once

#include <span>
#include <vector>

namespace assets_test {

/// The voice's pitch (Hz) in each voiced 25 ms frame, every 10 ms, by YIN's normalised
/// difference (60 to 500 Hz); frames 35 dB or more below the clip's loudest are left out.
std::vector<double> voicedPitches(std::span<const float> samples, int rate);

/// The span of the pitches in semitones, from their 5th to their 95th percentile (so that a
/// stray frame does not make it); 0 for fewer than two.
double pitchSpanSemitones(std::vector<double> pitches);

} // namespace assets_test

#pragma once

#include <span>
#include <vector>

namespace bake {

/// Integrated loudness (LUFS) of mono samples (full scale 1) as ITU-R BS.1770 measures it:
/// K-weighted mean square over 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU below
/// the mean. A clip shorter than a block is one block. -70 for silence.
double integratedLoudness(std::span<const float> samples, int rate);

/// The highest sample's magnitude in dBFS (-100 for silence).
double peakLevel(std::span<const float> samples);

/// Levels a clip: scales it to `loudness` (LUFS), lowers the few peaks that would then pass
/// `ceiling` (dBFS) with a smooth gain that never lets one through, and fades its last
/// `fadeSeconds` out to silence (a raised cosine), so that it ends without a step.
void levelClip(std::vector<float>& samples, int rate, double loudness, double ceiling,
               double fadeSeconds);

} // namespace bake

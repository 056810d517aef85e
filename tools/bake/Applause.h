#pragma once

#include <vector>

namespace bake {

/// Applause as mono samples in [-1, 1]: a crowd of clappers, each clapping at its own pace
/// with some jitter and its own loudness and hand resonance, who join in one after another
/// over the first half second and stop one after another towards the end, growing softer.
/// A clap is a burst of noise a few milliseconds long through a band-pass filter. The same
/// arguments give the same samples.
std::vector<float> applause(int sampleRate, double seconds);

} // namespace bake

#pragma once

#include <vector>

/// `samples` at `fromRate` converted to `toRate` by band-limited interpolation (a sinc kernel
/// under a Kaiser window): raising the rate adds no images of the content above the old
/// Nyquist frequency, lowering it first removes what lies above the new one instead of
/// folding it down. The result has samples.size() * toRate / fromRate samples, rounded.
std::vector<float> resampled(const std::vector<float>& samples, int fromRate, int toRate);

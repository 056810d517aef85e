#include "Resampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace {

// Zero crossings of the sinc on each side, and table steps between two of them. With the
// Kaiser window's beta and the pass share below, content up to 0.875 of the lower Nyquist
// frequency passes unchanged, at 0.95 of it half of it, and what lies beyond the Nyquist
// frequency is 84 dB down or more.
constexpr int kZeroCrossings = 32;
constexpr int kSteps = 256;
constexpr double kBeta = 8;
// Where the kernel's response is half, as a share of the lower of the two Nyquist frequencies.
constexpr double kPassShare = 0.95;
// Enough fractions of a sample that rounding to one is well below the kernel's own error.
constexpr std::int64_t kMaxPhases = 4096;

/// Modified Bessel function of the first kind, order 0, by its power series.
double besselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

/// One side of the windowed sinc, at kSteps points per zero crossing (and one past the end).
const std::array<float, kZeroCrossings * kSteps + 2>& kernel() {
    static const auto table = [] {
        std::array<float, kZeroCrossings * kSteps + 2> t{};
        for (int i = 0; i <= kZeroCrossings * kSteps; ++i) {
            const double x = static_cast<double>(i) / kSteps;
            const double sinc =
                i == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double r = x / kZeroCrossings;
            const double window = besselI0(kBeta * std::sqrt(1 - r * r)) / besselI0(kBeta);
            t[static_cast<std::size_t>(i)] = static_cast<float>(sinc * window);
        }
        return t;
    }();
    return table;
}

/// The kernel at `distance` zero crossings from its centre, interpolated in the table.
double kernelAt(double distance) {
    const double position = distance * kSteps;
    const auto index = static_cast<std::size_t>(position);
    if (index >= kZeroCrossings * kSteps) {
        return 0;
    }
    const auto& table = kernel();
    return table[index] +
           (table[index + 1] - table[index]) * (position - static_cast<double>(index));
}

} // namespace

std::vector<float> resampled(const std::vector<float>& samples, int fromRate, int toRate) {
    if (fromRate == toRate || samples.empty() || fromRate <= 0 || toRate <= 0) {
        return samples;
    }
    // The sinc's zero crossings fall every 1/cutoff input samples; `half` input samples on
    // each side of an output sample's position reach them all.
    const double cutoff = kPassShare * std::min(1.0, static_cast<double>(toRate) / fromRate);
    const int half = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
    const std::size_t width = 2 * static_cast<std::size_t>(half);
    // Output sample i lies at i * fromRate / toRate input samples: between two input samples
    // at one of toRate / gcd fractions, each with its own weights. Past kMaxPhases the
    // fraction is rounded to the nearest of kMaxPhases.
    const std::int64_t from = fromRate, to = toRate;
    const std::int64_t phases = std::min<std::int64_t>(to / std::gcd(from, to), kMaxPhases);
    std::vector<float> weights(static_cast<std::size_t>(phases) * width);
    for (std::int64_t p = 0; p < phases; ++p) {
        const double fraction = static_cast<double>(p) / static_cast<double>(phases);
        for (std::size_t j = 0; j < width; ++j) {
            // Tap j is input sample floor(position) - half + 1 + j.
            const double distance = fraction + half - 1 - static_cast<double>(j);
            weights[static_cast<std::size_t>(p) * width + j] =
                static_cast<float>(cutoff * kernelAt(std::abs(distance) * cutoff));
        }
    }
    // Silence before and after the clip, so every tap reads a sample.
    std::vector<float> padded(samples.size() + width + 2, 0.f);
    std::copy(samples.begin(), samples.end(), padded.begin() + half);
    const auto count = static_cast<std::size_t>(
        (static_cast<std::int64_t>(samples.size()) * to + from / 2) / from);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t at = static_cast<std::int64_t>(i) * from;
        std::int64_t whole = at / to;
        std::int64_t phase = (at % to * phases + to / 2) / to;
        if (phase == phases) {
            ++whole;
            phase = 0;
        }
        const float* taps = padded.data() + whole + 1;
        const float* w = weights.data() + static_cast<std::size_t>(phase) * width;
        float sum = 0;
        for (std::size_t j = 0; j < width; ++j) {
            sum += w[j] * taps[j];
        }
        out[i] = sum;
    }
    return out;
}

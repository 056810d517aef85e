#include "Resampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Zero crossings of the sinc on each side, and table steps between two of them. With the
// Kaiser window's beta, content up to ~0.8 of the lower Nyquist frequency passes, and what
// lies beyond the Nyquist frequency is some 60 dB down.
constexpr int kZeroCrossings = 16;
constexpr int kSteps = 256;
constexpr double kBeta = 6.5;
// The pass band as a share of the lower of the two Nyquist frequencies: the window's
// transition band then ends at the Nyquist frequency.
constexpr double kPassShare = 0.9;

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

} // namespace

std::vector<float> resampled(const std::vector<float>& samples, int fromRate, int toRate) {
    if (fromRate == toRate || samples.empty() || fromRate <= 0 || toRate <= 0) {
        return samples;
    }
    const auto& table = kernel();
    // The sinc's zero crossings fall every 1/cutoff input samples.
    const double cutoff = kPassShare * std::min(1.0, static_cast<double>(toRate) / fromRate);
    const double reach = kZeroCrossings / cutoff;
    const double step = static_cast<double>(fromRate) / toRate;
    const auto count = static_cast<std::size_t>(
        (static_cast<std::int64_t>(samples.size()) * toRate + fromRate / 2) / fromRate);
    const auto last = static_cast<std::int64_t>(samples.size()) - 1;
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto first =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(at - reach)));
        const auto end =
            std::min<std::int64_t>(last, static_cast<std::int64_t>(std::floor(at + reach)));
        double sum = 0;
        for (std::int64_t n = first; n <= end; ++n) {
            const double position = std::abs(at - static_cast<double>(n)) * cutoff * kSteps;
            const auto index = static_cast<std::size_t>(position);
            if (index >= kZeroCrossings * kSteps) {
                continue;
            }
            const double fraction = position - static_cast<double>(index);
            const double weight = table[index] + (table[index + 1] - table[index]) * fraction;
            sum += weight * samples[static_cast<std::size_t>(n)];
        }
        out[i] = static_cast<float>(sum * cutoff);
    }
    return out;
}

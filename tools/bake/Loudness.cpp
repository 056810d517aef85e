#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace bake {

namespace {

/// A biquad filter (direct form I), coefficients normalised by a0.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// BS.1770's K weighting at any rate: its high shelf (+4 dB above some 1.7 kHz, the head's
/// effect) and its high pass at 38 Hz, from the analogue prototypes of the standard's 48 kHz
/// coefficients.
std::vector<double> kWeightedSquares(std::span<const float> samples, int rate) {
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    Biquad shelf{(vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                 2 * (shelfK * shelfK - vh) / shelfA0,
                 (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                 2 * (shelfK * shelfK - 1) / shelfA0,
                 (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double passQ = 0.5003270373238773;
    const double passA0 = 1 + passK / passQ + passK * passK;
    Biquad highPass{1, -2, 1, 2 * (passK * passK - 1) / passA0,
                    (1 - passK / passQ + passK * passK) / passA0};
    std::vector<double> squares(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = highPass(shelf(samples[i]));
        squares[i] = y * y;
    }
    return squares;
}

double lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-12));
}

/// Scales a clip to `loudness` and lowers what then passes `ceiling`.
void scaleUnderCeiling(std::vector<float>& samples, int rate, double loudness, double ceiling) {
    const auto gain =
        static_cast<float>(std::pow(10.0, (loudness - integratedLoudness(samples, rate)) / 20));
    const auto limit = static_cast<float>(std::pow(10.0, ceiling / 20));
    const std::size_t n = samples.size();
    std::vector<float> allowed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float level = std::abs(samples[i]) * gain;
        allowed[i] = level > limit ? limit / level : 1.0f;
    }
    // The least gain allowed within 2 ms either side of each sample, then that averaged over
    // the same span: every minimum in the average saw the sample, so the sample stays under
    // the ceiling, and the gain turns over 4 ms instead of at once.
    const auto reach = static_cast<std::ptrdiff_t>(0.002 * rate);
    const auto around = [&](const std::vector<float>& values, auto combine, float start) {
        std::vector<float> out(n);
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(n); ++i) {
            float acc = start;
            for (std::ptrdiff_t j = i - reach; j <= i + reach; ++j) {
                acc = combine(acc, values[static_cast<std::size_t>(
                                       std::clamp<std::ptrdiff_t>(j, 0, std::ssize(values) - 1))]);
            }
            out[static_cast<std::size_t>(i)] = acc;
        }
        return out;
    };
    const std::vector<float> least = around(
        allowed, [](float a, float b) { return std::min(a, b); }, 1.0f);
    const std::vector<float> total = around(least, std::plus<float>(), 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        samples[i] *= gain * total[i] / static_cast<float>(2 * reach + 1);
    }
}

} // namespace

double integratedLoudness(std::span<const float> samples, int rate) {
    if (samples.empty()) {
        return -70;
    }
    const std::vector<double> squares = kWeightedSquares(samples, rate);
    const std::size_t block = std::min(squares.size(), static_cast<std::size_t>(0.4 * rate));
    const auto step = static_cast<std::size_t>(0.1 * rate);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= squares.size(); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) {
            sum += squares[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double b : blocks) {
            if (lufs(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / count;
    };
    const double absolute = gatedMean(-70);
    if (absolute == 0) {
        return -70;
    }
    return lufs(gatedMean(lufs(absolute) - 10));
}

double peakLevel(std::span<const float> samples) {
    float peak = 0;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak > 0 ? 20 * std::log10(peak) : -100;
}

void levelClip(std::vector<float>& samples, int rate, double loudness, double ceiling,
               double fadeSeconds) {
    // Lowering the peaks takes a little of the loudness; a second pass gives it back.
    scaleUnderCeiling(samples, rate, loudness, ceiling);
    scaleUnderCeiling(samples, rate, loudness, ceiling);
    const std::size_t n = samples.size();
    const auto fade = std::min(n, static_cast<std::size_t>(fadeSeconds * rate));
    for (std::size_t i = n - fade; i < n; ++i) {
        const double t = static_cast<double>(n - i) / static_cast<double>(fade + 1);
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    }
}

} // namespace bake

// The baked applause: a crowd, not a rattle. A train of identical bursts at a steady rate
// (a tremolo over noise) has an envelope that repeats at the burst period; claps at random
// moments have none.
#include "Applause.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

constexpr int kRate = 22050;
constexpr int kHop = kRate / 200; // 5 ms

/// RMS level in hops of 5 ms.
std::vector<double> envelope(const std::vector<float>& samples) {
    std::vector<double> out;
    for (std::size_t at = 0; at + kHop <= samples.size(); at += kHop) {
        double sum = 0;
        for (std::size_t i = at; i < at + kHop; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        out.push_back(std::sqrt(sum / kHop));
    }
    return out;
}

double meanLevel(const std::vector<double>& envelope, double from, double to) {
    const auto a = envelope.begin() + static_cast<long>(from * 200);
    const auto b = envelope.begin() + static_cast<long>(to * 200);
    return std::accumulate(a, b, 0.0) / static_cast<double>(b - a);
}

TEST(Applause, SwellsAndFades) {
    const std::vector<double> level = envelope(bake::applause(kRate, 3.0));
    const double full = meanLevel(level, 0.6, 1.2);
    EXPECT_LT(meanLevel(level, 0.0, 0.15), full / 2);
    EXPECT_LT(meanLevel(level, 2.4, 2.7), full / 4);
    EXPECT_LT(meanLevel(level, 2.9, 3.0), full / 100);
}

TEST(Applause, ClapsFollowNoSteadyBeat) {
    const std::vector<double> level = envelope(bake::applause(kRate, 3.0));
    // The level less its 300 ms running mean: the claps without the swell and the fade.
    std::vector<double> detail(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
        const std::size_t a = i < 30 ? 0 : i - 30, b = std::min(level.size(), i + 30);
        detail[i] = level[i] - std::accumulate(level.begin() + static_cast<long>(a),
                                               level.begin() + static_cast<long>(b), 0.0) /
                                   static_cast<double>(b - a);
    }
    const double energy = std::inner_product(detail.begin(), detail.end(), detail.begin(), 0.0);
    for (std::size_t lag = 6; lag <= 60; ++lag) { // 30 to 300 ms: 3 to 33 claps a second
        const double correlation = std::inner_product(detail.begin() + static_cast<long>(lag),
                                                      detail.end(), detail.begin(), 0.0) /
                                   energy;
        EXPECT_LT(correlation, 0.35) << "repeats every " << lag * 5 << " ms";
    }
}

} // namespace

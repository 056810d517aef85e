// Sample-rate conversion of decoded clips to the output's rate, against the ideal signal.
#include "platform/common/Resampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

std::vector<float> sine(double hertz, int rate, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(
            std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    }
    return out;
}

/// Largest difference from a sine at `rate`, away from the ends (where the input stops).
double largestError(const std::vector<float>& samples, double hertz, int rate) {
    const std::vector<float> ideal = sine(hertz, rate, static_cast<double>(samples.size()) / rate);
    double largest = 0;
    for (std::size_t i = samples.size() / 10; i < samples.size() * 9 / 10; ++i) {
        largest = std::max(largest, std::abs(static_cast<double>(samples[i]) - ideal[i]));
    }
    return largest;
}

double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (std::size_t i = samples.size() / 10; i < samples.size() * 9 / 10; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / (static_cast<double>(samples.size()) * 0.8));
}

TEST(Resampling, RaisingTheRateKeepsTheSignalAndAddsNoImages) {
    // A clip's rate to the common device rates and an odd one; 6 kHz is near the top of a 16 kHz
    // clip, where interpolating linearly between samples is off by half the amplitude.
    for (const int from : {11025, 16000, 22050}) {
        for (const int to : {44100, 48000, 47999}) { // the last shares no factor with any
            for (const double hertz : {440.0, 0.375 * from}) {
                const std::vector<float> in = sine(hertz, from, 0.5);
                const std::vector<float> out = resampled(in, from, to);
                EXPECT_EQ(out.size(), std::lround(static_cast<double>(in.size()) * to / from));
                EXPECT_LT(largestError(out, hertz, to), 2e-3)
                    << from << " to " << to << ", " << hertz;
            }
        }
    }
}

TEST(Resampling, LoweringTheRateRemovesWhatTheNewRateCannotHold) {
    // 10 kHz cannot be held at 16 kHz: folded down it would be heard at 6 kHz.
    EXPECT_LT(rms(resampled(sine(10000, 44100, 0.5), 44100, 16000)), 1e-3);
    EXPECT_LT(largestError(resampled(sine(1000, 44100, 0.5), 44100, 16000), 1000, 16000), 2e-3);
}

TEST(Resampling, SameRateAndEmptyClipsStayAsTheyAre) {
    const std::vector<float> clip = sine(440, 22050, 0.1);
    EXPECT_EQ(resampled(clip, 22050, 22050), clip);
    EXPECT_TRUE(resampled({}, 16000, 48000).empty());
    EXPECT_EQ(resampled(std::vector<float>(3, 0.5f), 16000, 48000).size(), 9u);
}

} // namespace

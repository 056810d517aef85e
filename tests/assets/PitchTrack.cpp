/*
 * Estimates a voice's pitch frame by frame and reduces the pitches to a span in semitones. A first
 * pass finds the loudest frame's power; a second skips frames far below it and searches the others
 * for a repeating period, which becomes a frequency. Unvoiced frames add nothing, so the list
 * keeps time order but not timing.
 */
#include "PitchTrack.h"

#include <algorithm>
#include <cmath>

namespace assets_test {

namespace {

double meanSquare(std::span<const float> frame) {
    double sum = 0;
    for (const float s : frame) {
        sum += static_cast<double>(s) * s;
    }
    return frame.empty() ? 0 : sum / static_cast<double>(frame.size());
}

/// The frame's period in samples by YIN (its first dip under 0.35 of the cumulative mean
/// normalised difference), 0 when it has none: unvoiced.
std::size_t period(std::span<const float> frame, std::size_t shortest, std::size_t longest) {
    // The frame must be longer than the longest lag, so that frame[i + lag] stays inside it and
    // each lag sums equally many differences.
    const std::size_t window = frame.size() - longest;
    std::vector<double> difference(longest + 1, 0);
    for (std::size_t lag = 1; lag <= longest; ++lag) {
        for (std::size_t i = 0; i < window; ++i) {
            const double d = frame[i] - frame[i + lag];
            difference[lag] += d * d;
        }
    }
    std::vector<double> normalised(longest + 1, 1);
    double running = 0;
    for (std::size_t lag = 1; lag <= longest; ++lag) {
        running += difference[lag];
        // Differences 4 then 2 give 2 * 2 / 6 = 0.67 at lag 2; a constant frame stays at 1 and
        // counts as unvoiced.
        normalised[lag] = running > 0 ? difference[lag] * static_cast<double>(lag) / running : 1;
    }
    // The first dip wins over a deeper later one, since multiples of the period dip too and would
    // read as a lower pitch.
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        if (normalised[lag] < 0.35) {
            // The bottom of the dip.
            while (lag < longest && normalised[lag + 1] < normalised[lag]) {
                ++lag;
            }
            return lag;
        }
    }
    return 0;
}

} // namespace

std::vector<double> voicedPitches(std::span<const float> samples, int rate) {
    const auto frameLength = static_cast<std::size_t>(0.025 * rate);
    const auto step = static_cast<std::size_t>(0.01 * rate);
    const auto shortest = static_cast<std::size_t>(rate / 500);
    const auto longest = static_cast<std::size_t>(rate / 60);
    double loudest = 0;
    for (std::size_t start = 0; start + frameLength <= samples.size(); start += step) {
        loudest = std::max(loudest, meanSquare(samples.subspan(start, frameLength)));
    }
    std::vector<double> pitches;
    for (std::size_t start = 0; start + frameLength + longest <= samples.size(); start += step) {
        const std::span<const float> frame = samples.subspan(start, frameLength + longest);
        if (meanSquare(frame.first(frameLength)) < loudest * std::pow(10.0, -3.5)) {
            continue;
        }
        if (const std::size_t p = period(frame, shortest, longest)) {
            pitches.push_back(static_cast<double>(rate) / static_cast<double>(p));
        }
    }
    return pitches;
}

double pitchSpanSemitones(std::vector<double> pitches) {
    if (pitches.size() < 2) {
        return 0;
    }
    std::sort(pitches.begin(), pitches.end());
    const auto at = [&](double fraction) {
        // The index rounds down: 11 pitches give entries 0 and 9.
        return pitches[static_cast<std::size_t>(fraction *
                                                static_cast<double>(pitches.size() - 1))];
    };
    return 12 * std::log2(at(0.95) / at(0.05));
}

} // namespace assets_test

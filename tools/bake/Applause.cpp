#include "Applause.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr int kClappers = 28;

/// Uniform in [low, high). mt19937's sequence is fixed by the standard; the standard's
/// distributions are not, so the mapping to a range is done here.
class Dice {
  public:
    double uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_()) / 4294967296.0;
    }

  private:
    std::mt19937 engine_{20241224};
};

/// Adds one clap starting at sample `start`: noise with a fast rise and an exponential decay,
/// through a two-pole band-pass (constant peak gain) at `centre` Hz.
void addClap(std::vector<float>& out, Dice& dice, int sampleRate, std::size_t start,
             double loudness, double centre, double quality, double decaySeconds) {
    const double w = 2 * std::numbers::pi * centre / sampleRate;
    const double alpha = std::sin(w) / (2 * quality);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    const auto rise = static_cast<std::size_t>(0.0006 * sampleRate);
    const auto length = static_cast<std::size_t>(6 * decaySeconds * sampleRate);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double envelope =
            i < rise ? static_cast<double>(i) / static_cast<double>(rise)
                     : std::exp(-static_cast<double>(i - rise) / (decaySeconds * sampleRate));
        const double x = dice.uniform(-1, 1) * envelope;
        const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[start + i] += static_cast<float>(loudness * y);
    }
}

} // namespace

std::vector<float> applause(int sampleRate, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate));
    Dice dice;
    for (int c = 0; c < kClappers; ++c) {
        // Who claps how: pace, distance, and the hands' resonance and damping.
        const double pace = dice.uniform(3.4, 5.4);
        const double loudness = dice.uniform(0.25, 1.0);
        const double centre = 700 * std::pow(2600.0 / 700, dice.uniform(0, 1));
        const double quality = dice.uniform(1.2, 3.0);
        const double decay = dice.uniform(0.002, 0.005);
        const double join = dice.uniform(0, 0.6);
        const double leave = seconds * dice.uniform(0.55, 0.95);
        for (double t = join + dice.uniform(0, 1 / pace); t < leave;
             t += dice.uniform(0.85, 1.15) / pace) {
            // The crowd warms up over the first 0.6 s; each clapper dies away over the last
            // 0.8 s before stopping.
            const double swell = std::min(1.0, 0.2 + t / 0.6 * 0.8);
            const double fade = std::min(1.0, (leave - t) / 0.8);
            addClap(out, dice, sampleRate, static_cast<std::size_t>(t * sampleRate),
                    loudness * swell * fade * dice.uniform(0.6, 1.0),
                    centre * dice.uniform(0.9, 1.1), quality, decay);
        }
    }
    float peak = 1e-6f;
    for (const float s : out) {
        peak = std::max(peak, std::abs(s));
    }
    for (float& s : out) {
        s /= peak;
    }
    return out;
}

} // namespace bake

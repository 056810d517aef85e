#include "SoundBanks.h"

#include "Resampling.h"

#include <algorithm>

namespace {

/// The length of the ramps at a range's ends, in seconds.
constexpr double kRampSeconds = 0.004;

/// Ramps the ends of samples cut out of a longer stream: the codec's error where the stream
/// turns from silence to the clip would otherwise make a step, heard as a click.
void rampEnds(std::vector<float>& samples, int rate) {
    const std::size_t ramp =
        std::min(static_cast<std::size_t>(kRampSeconds * rate), samples.size() / 2);
    for (std::size_t i = 0; i < ramp; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(ramp);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

} // namespace

const SoundBanks::File& SoundBanks::file(const std::string& name) {
    auto it = files_.find(name);
    if (it == files_.end()) {
        File decoded;
        decoded.sound = decodeVorbisMono(name, decoded.error);
        it = files_.emplace(name, std::move(decoded)).first;
    }
    return it->second;
}

std::optional<std::vector<float>> SoundBanks::clipSamples(const engine::SoundClip& clip,
                                                          int sampleRate, std::string& error) {
    const File& f = file(clip.file);
    if (!f.sound) {
        error = f.error;
        return std::nullopt;
    }
    const std::vector<std::int16_t>& all = f.sound->samples;
    const engine::SampleRange range = clip.range.value_or(engine::SampleRange{0, all.size()});
    if (all.empty()) {
        error = "no samples in " + clip.file;
        return std::nullopt;
    }
    if (range.count == 0 || range.first > all.size() || range.count > all.size() - range.first) {
        error = clip.path + " plays " + std::to_string(range.count) + " samples from " +
                std::to_string(range.first) + " of " + clip.file + ", which has " +
                std::to_string(all.size());
        return std::nullopt;
    }
    std::vector<float> samples(range.count);
    for (std::size_t i = 0; i < range.count; ++i) {
        samples[i] = static_cast<float>(all[range.first + i]) / 32768.f;
    }
    if (clip.range) {
        rampEnds(samples, f.sound->rate);
    }
    return resampled(samples, f.sound->rate, sampleRate);
}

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

SoundBanks::File& SoundBanks::file(const std::string& name) {
    auto it = files_.find(name);
    if (it == files_.end()) {
        File opened;
        opened.vorbis = VorbisFile::open(name, opened.error);
        it = files_.emplace(name, std::move(opened)).first;
    }
    return it->second;
}

std::optional<std::vector<float>> SoundBanks::clipSamples(const engine::SoundClip& clip,
                                                          int sampleRate, std::string& error) {
    File& f = file(clip.file);
    if (!f.vorbis) {
        // Said once: a bank's every clip would say it again.
        error = f.told ? "" : f.error;
        f.told = true;
        return std::nullopt;
    }
    if (f.vorbis->length() == 0) {
        error = "no samples in " + clip.file;
        return std::nullopt;
    }
    const engine::SampleRange range =
        clip.range.value_or(engine::SampleRange{0, f.vorbis->length()});
    std::string reason;
    auto samples =
        range.count == 0 ? std::nullopt : f.vorbis->samples(range.first, range.count, reason);
    if (!samples) {
        error = clip.path + " plays " + (range.count == 0 ? "no samples of " + clip.file : reason);
        return std::nullopt;
    }
    if (clip.range) {
        rampEnds(*samples, f.vorbis->rate());
    }
    return resampled(*samples, f.vorbis->rate(), sampleRate);
}

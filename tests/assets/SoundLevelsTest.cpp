// The baked sounds as heard: every spoken name as loud as the others, under its ceiling,
// ending in silence, with the pitch range of its tones; the effects' loudness against the
// names'. Prints a table of every name's figures.
#include "AssetFiles.h"
#include "Loudness.h"
#include "PitchTrack.h"
#include "content/AreaCatalogue.h"
#include "platform/common/VorbisDecoding.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>

namespace {

using assets_test::assetsDir;
using assets_test::manifest;

/// A sound's samples as decoded, without the player's ramps.
struct Decoded {
    // Empty when decoding failed, which callers check before measuring.
    std::vector<float> samples;
    int rate = 0;
};

// Opened files stay in a static map by path, so sounds that are ranges of one file share a single
// decoder. A failure is reported here against the key and yields an empty clip.
Decoded decoded(const std::string& key) {
    static std::map<std::string, std::unique_ptr<VorbisFile>> files;
    const nlohmann::json& entry = manifest().at("sounds").at(key);
    const std::string file = (assetsDir() / entry.at("file").get<std::string>()).string();
    std::string error;
    if (!files.contains(file)) {
        files[file] = VorbisFile::open(file, error);
    }
    VorbisFile* const sound = files[file].get();
    if (!sound) {
        ADD_FAILURE() << key << ": " << error;
        return {};
    }
    // A range holds a first sample and a count, not an end; an entry without one takes the whole
    // file.
    const std::size_t first = entry.contains("range") ? entry["range"][0].get<std::size_t>() : 0;
    const std::size_t count =
        entry.contains("range") ? entry["range"][1].get<std::size_t>() : sound->length();
    auto samples = sound->samples(first, count, error);
    if (!samples) {
        ADD_FAILURE() << key << ": " << error;
        return {};
    }
    return {*samples, sound->rate()};
}

/// The level (dBFS, RMS) of a clip's last 4 ms.
double endLevel(const Decoded& clip) {
    // At 48000 Hz this is 192 samples, or the whole clip if shorter. The clip must not be empty,
    // or the mean below divides by zero.
    const auto n = std::min(clip.samples.size(), static_cast<std::size_t>(0.004 * clip.rate));
    double sum = 0;
    for (std::size_t i = clip.samples.size() - n; i < clip.samples.size(); ++i) {
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    // The mean square is a power, hence 10 and not 20; the floor keeps digital silence at -120
    // dBFS instead of minus infinity.
    return 10 * std::log10(std::max(sum / static_cast<double>(n), 1e-12));
}

// Takes a copy to sort and needs at least one value; an even count gives the upper of the middle
// two.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(BakedSounds, NamesAreEquallyLoudUnderTheirCeilingEndInSilenceAndTheirTonesHaveRange) {
    std::vector<double> loudness;
    std::vector<double> spans;
    std::cout << "name | loudness LUFS | peak dBFS | last 4 ms dBFS | pitch Hz | span st\n";
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        // A mode that borrows another mode's areas is skipped, so those names are measured once
        // and do not weigh twice in the median.
        if (content::modeInfo(mode).areasOf != mode) {
            continue;
        }
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const Decoded clip = decoded(std::to_string(mode) + "/c" + std::to_string(i));
            // Stops the whole test, because the figures below mean nothing without samples.
            ASSERT_FALSE(clip.samples.empty());
            const std::string_view name = content::areaName(mode, i, content::Language::Chinese);
            const double lufs = bake::integratedLoudness(clip.samples, clip.rate);
            const double peak = bake::peakLevel(clip.samples);
            const double end = endLevel(clip);
            std::vector<double> pitches = assets_test::voicedPitches(clip.samples, clip.rate);
            // Sorted for the table's lowest and highest pitch. These are the extremes, so the
            // printed range can be wider than the span, which leaves out the outer percentiles.
            std::sort(pitches.begin(), pitches.end());
            const double span = assets_test::pitchSpanSemitones(pitches);
            std::cout << name << " | " << lufs << " | " << peak << " | " << end << " | "
                      << (pitches.empty() ? 0 : pitches.front()) << "-"
                      << (pitches.empty() ? 0 : pitches.back()) << " | " << span << "\n";
            loudness.push_back(lufs);
            spans.push_back(span);
            EXPECT_LE(peak, -3) << name;
            // Vorbis's coding error is some -40 dBFS where a name turns to silence.
            EXPECT_LT(end, -32) << name << " ends with a step";
            // This allows -21 to -19 LUFS, a spread of up to 2; the check after the loop narrows
            // that to 1.5 between the quietest and loudest names.
            EXPECT_NEAR(lufs, -20, 1) << name;
        }
    }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    std::cout << "loudness " << *quietest << " to " << *loudest << " LUFS; median pitch span "
              << median(spans) << " semitones\n";
    EXPECT_LE(*loudest - *quietest, 1.5);
    // Spoken citation tones span some 8 to 12 semitones.
    EXPECT_GE(median(spans), 8);
}

// One name, "0/c0", stands for them all here, as the test above holds each name near the same
// loudness. Effects get a higher peak ceiling than names, -0.5 instead of -3 dBFS, but the same
// limit on their ending.
TEST(BakedSounds, TheClickIsQuieterThanTheNamesAndTheChimeAndEveryEffectEndsInSilence) {
    std::map<std::string, double> loudness;
    for (const std::string key : {"switch", "3OK", "3hakusyu", "0/c0"}) {
        const Decoded clip = decoded(key);
        ASSERT_FALSE(clip.samples.empty());
        loudness[key] = bake::integratedLoudness(clip.samples, clip.rate);
        std::cout << key << ": " << loudness[key] << " LUFS, peak " << bake::peakLevel(clip.samples)
                  << " dBFS, last 4 ms " << endLevel(clip) << " dBFS\n";
        EXPECT_LE(bake::peakLevel(clip.samples), -0.5) << key;
        EXPECT_LT(endLevel(clip), -32) << key << " ends with a step";
    }
    // Loudness is logarithmic, so the margin is a subtraction: with the name at -20 LUFS the click
    // must lie below -25.
    EXPECT_LT(loudness["switch"], loudness["0/c0"] - 5);
    EXPECT_LT(loudness["switch"], loudness["3OK"] - 5);
}

} // namespace

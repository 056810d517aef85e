// Clips cut from decoded sound files: a range of a bank, a whole file, and files or ranges
// that cannot be played.
#include "SoundBanks.h"

#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const std::string kAssets = TERRAGRID_ASSETS_DIR;
const std::string kBank = kAssets + "/sounds/0/names.ogg";

std::vector<std::int16_t> decoded(const std::string& file) {
    std::string error;
    auto sound = decodeVorbisMono(file, error);
    EXPECT_TRUE(sound) << error;
    return sound ? sound->samples : std::vector<std::int16_t>();
}

float largest(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

} // namespace

TEST(SoundBanks, ARangeIsCutFromItsFileWithItsEndsRampedAndConvertedToTheOutputRate) {
    const std::vector<std::int16_t> bank = decoded(kBank);
    ASSERT_GT(bank.size(), 20000u);
    const engine::SampleRange range{5000, 12000};
    const engine::SoundClip clip{"0/c1", kBank, range};
    SoundBanks banks;
    std::string error;
    const auto at16k = banks.clipSamples(clip, 16000, error);
    ASSERT_TRUE(at16k) << error;
    ASSERT_EQ(at16k->size(), range.count);
    EXPECT_EQ((*at16k)[0], 0.f) << "no step into the clip";
    EXPECT_EQ(at16k->back(), 0.f) << "no step out of it";
    // Past the ramps the samples are the file's own.
    for (const std::size_t i : {std::size_t{64}, range.count / 2, range.count - 65}) {
        EXPECT_FLOAT_EQ((*at16k)[i], bank[range.first + i] / 32768.f) << i;
    }
    const auto at48k = banks.clipSamples(clip, 48000, error);
    ASSERT_TRUE(at48k) << error;
    EXPECT_EQ(at48k->size(), 3 * range.count);
    EXPECT_NEAR(largest(*at48k), largest(*at16k), 0.1f * largest(*at16k));
}

TEST(SoundBanks, AWholeFileIsPlayedAsItIsDecoded) {
    const std::string file = kAssets + "/sounds/switch.ogg";
    const std::vector<std::int16_t> whole = decoded(file);
    ASSERT_FALSE(whole.empty());
    SoundBanks banks;
    std::string error;
    const auto samples = banks.clipSamples({"switch", file, std::nullopt}, 22050, error);
    ASSERT_TRUE(samples) << error;
    ASSERT_EQ(samples->size(), whole.size());
    EXPECT_FLOAT_EQ(samples->front(), whole.front() / 32768.f) << "a whole file is not ramped";
}

TEST(SoundBanks, FilesAndRangesThatCannotBePlayedSayWhy) {
    TempDir folder;
    const std::string damaged = folder.write("damaged.ogg", "OggS but nothing after it");
    const std::size_t bankSize = decoded(kBank).size();
    struct Case {
        engine::SoundClip clip;
        std::string reason;
    };
    const Case cases[] = {
        {{"gone", folder / "gone.ogg", std::nullopt}, "gone.ogg"},
        {{"damaged", damaged, std::nullopt}, "cannot decode " + damaged},
        {{"past", kBank, engine::SampleRange{bankSize - 10, 11}},
         "past plays 11 samples from " + std::to_string(bankSize - 10) + " of " + kBank},
        {{"beyond", kBank, engine::SampleRange{bankSize + 1, 1}}, "beyond plays 1 samples"},
    };
    SoundBanks banks;
    for (const Case& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) { // a failed file is remembered as failed
            std::string error;
            EXPECT_FALSE(banks.clipSamples(c.clip, 44100, error)) << c.clip.path;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

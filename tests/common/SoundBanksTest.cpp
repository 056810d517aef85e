// Clips decoded from their ranges of sound files: a range of a bank, a whole file, and files
// or ranges that cannot be played.
#include "platform/common/SoundBanks.h"

#include "support/engine/TempDir.h"

#include <gtest/gtest.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

// The tests read the game's own sound files, from a folder fixed when the tests are compiled.
const std::string kAssets = TERRAGRID_ASSETS_DIR;
const std::string kBank = kAssets + "/sounds/0/names.ogg";

/// The whole file as stb_vorbis decodes it in one go, mono.
std::vector<std::int16_t> decoded(const std::string& file) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    // stb_vorbis returns the samples per channel, or a negative number on failure, and allocates
    // the buffer itself with malloc, so it is freed here. With one channel the frames are the
    // whole buffer; with two the samples would be interleaved, hence the check on the channels.
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &samples);
    EXPECT_GT(frames, 0) << file;
    EXPECT_EQ(channels, 1) << file;
    // After a failed decode the count is negative; clamped to 0 it gives an empty range, so the
    // caller gets an empty vector instead of a range that ends before it begins.
    std::vector<std::int16_t> whole(samples, samples + std::max(frames, 0));
    std::free(samples);
    return whole;
}

// The largest absolute sample, so a trough counts like a crest; 0 for an empty clip.
float largest(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

} // namespace

TEST(SoundBanks, ARangeIsDecodedAloneWithItsEndsRampedAndConvertedToTheOutputRate) {
    const std::vector<std::int16_t> bank = decoded(kBank);
    // The loop below reads the bank at range.first + i, inside 5000 + 12000 = 17000 samples, so a
    // shorter bank must stop the test here.
    ASSERT_GT(bank.size(), 20000u);
    const engine::SampleRange range{5000, 12000};
    const engine::SoundClip clip{"0/c1", kBank, range};
    SoundBanks banks;
    std::string error;
    // At 16000 the clip is expected to keep one sample for each of the range's 12000, so it can be
    // compared with the bank sample by sample. At 48000 each becomes three, 36000 in all.
    const auto at16k = banks.clipSamples(clip, 16000, error);
    ASSERT_TRUE(at16k) << error;
    ASSERT_EQ(at16k->size(), range.count);
    EXPECT_EQ((*at16k)[0], 0.f) << "no step into the clip";
    EXPECT_EQ(at16k->back(), 0.f) << "no step out of it";
    // Decoded from the range alone, past the ramps the samples are those of the whole file.
    for (std::size_t i = 64; i + 64 < range.count; ++i) {
        // The 64 samples left out at each end, with i running from 64 to 11935, leave room for the
        // ramps. Dividing by 32768 brings the 16-bit samples to the clip's scale: 16384 becomes
        // 0.5.
        ASSERT_FLOAT_EQ((*at16k)[i], bank[range.first + i] / 32768.f) << i;
    }
    const auto at48k = banks.clipSamples(clip, 48000, error);
    ASSERT_TRUE(at48k) << error;
    EXPECT_EQ(at48k->size(), 3 * range.count);
    // Conversion computes new samples, so the peak may shift a little; a shift of more than a
    // tenth would mean the loudness changed.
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
    // Equal lengths show that nothing was resampled at 22050. The loop below indexes both vectors
    // with one i, so a mismatch has to stop the test.
    ASSERT_EQ(samples->size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        ASSERT_FLOAT_EQ((*samples)[i], whole[i] / 32768.f) << i << ": a whole file is not ramped";
    }
}

TEST(SoundBanks, FilesAndRangesThatCannotBePlayedSayWhy) {
    TempDir folder;
    // Begins with Ogg's capture pattern but is 25 bytes long, shorter than the 27 bytes of a page
    // header, so it holds no page.
    const std::string damaged = folder.write("damaged.ogg", "OggS but nothing after it");
    const std::size_t bankSize = decoded(kBank).size();
    struct Case {
        engine::SoundClip clip;
        std::string reason;
    };
    // The two ranges sit at the bank's edge. With 20000 samples, "past" would start at 19990 and
    // ask for 11 where 10 are left, and "beyond" would start at 20001, after the end. The checks
    // after the loop pick cases by index, so "damaged" must stay second and "past" third.
    const Case cases[] = {
        {{"gone", folder / "gone.ogg", std::nullopt}, "gone.ogg"},
        {{"damaged", damaged, std::nullopt}, damaged + " is damaged (no Ogg page at byte 0)"},
        {{"past", kBank, engine::SampleRange{bankSize - 10, 11}},
         "past plays 11 samples from " + std::to_string(bankSize - 10) + " of " + kBank},
        {{"beyond", kBank, engine::SampleRange{bankSize + 1, 1}}, "beyond plays 1 samples"},
    };
    // One object serves every case, because the failure it remembers is checked again after the
    // loop.
    SoundBanks banks;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(banks.clipSamples(c.clip, 44100, error)) << c.clip.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A file that failed is remembered as failed and said once; a range is said each time.
    std::string error;
    EXPECT_FALSE(banks.clipSamples(cases[1].clip, 44100, error));
    // The string was empty before the call, so this shows that the second refusal wrote no
    // message.
    EXPECT_EQ(error, "");
    EXPECT_FALSE(banks.clipSamples(cases[2].clip, 44100, error));
    EXPECT_NE(error.find(cases[2].reason), std::string::npos) << error;
}

TEST(SoundBanks, ADamagedFileIsRefusedBeforeTheDecoderReadsIt) {
    const std::string sound = kAssets + "/sounds/switch.ogg";
    std::ifstream in(sound, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(whole.size(), 3000u);
    std::string flipped = whole;
    // One flipped bit keeps the file's length, and a CRC changes with any single flipped bit, so
    // the page can't match its stored checksum.
    flipped[whole.size() / 2] ^= 0x40;
    std::string bytesAfter = whole + "x";
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", "", "no Ogg page at byte 0"},
        {"cut_short", whole.substr(0, whole.size() / 2), "a page cut short"},
        {"one_byte_changed", flipped, "a page whose checksum is wrong"},
        {"bytes_after_the_end", bytesAfter, "bytes after the last page"},
    };
    TempDir folder;
    for (const Case& c : cases) {
        SoundBanks banks;
        std::string error;
        const std::string path = folder.write(std::string(c.name) + ".ogg", c.bytes);
        EXPECT_FALSE(banks.clipSamples({c.name, path, std::nullopt}, 44100, error)) << c.name;
        // The bracket ties the reason to the start of the explanation; whatever text follows the
        // reason is left open.
        EXPECT_NE(error.find("is damaged (" + c.reason), std::string::npos) << error;
    }
    // Random damage of one to eight bytes, as a fuzzer makes it: each file is refused, with
    // no crash and at once.
    std::mt19937 random(7);
    // The generator's fixed seed makes a failing round repeatable with the same standard library.
    // Each round damages a new copy of the sound, so changes don't pile up.
    for (int round = 0; round < 200; ++round) {
        std::string bytes = whole;
        const int changes = std::uniform_int_distribution<int>(1, 8)(random);
        for (int i = 0; i < changes; ++i) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
            // Keeps the low eight bits of the random number. They may equal the byte already
            // there, so a round can end with no damage at all, and is then skipped.
            bytes[at] = static_cast<char>(random());
        }
        if (bytes == whole) {
            continue;
        }
        // Every round writes to the same path. A SoundBanks kept from the round before would
        // remember that file as failed and leave the error empty, so the message check needs a new
        // one.
        SoundBanks banks;
        std::string error;
        const std::string path = folder.write("fuzzed.ogg", bytes);
        EXPECT_FALSE(banks.clipSamples({"fuzzed", path, std::nullopt}, 44100, error)) << round;
        EXPECT_NE(error.find("is damaged ("), std::string::npos) << error;
    }
    SoundBanks banks;
    std::string error;
    // The same sound undamaged is accepted, so the refusals above come from the damage and not
    // from the file.
    EXPECT_TRUE(banks.clipSamples({"whole", sound, std::nullopt}, 44100, error)) << error;
}

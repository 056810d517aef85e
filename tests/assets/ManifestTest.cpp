// The baked resources the game looks up by path, as committed.
#include "AssetFiles.h"
#include "SoundBanks.h"
#include "content/AreaCatalogue.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <map>

namespace {

using assets_test::assetsDir;
using assets_test::manifest;

std::string areaKey(int mode, int index, const std::string& suffix = "") {
    return std::to_string(mode) + "/" + std::to_string(index) + suffix;
}

TEST(BakedAssets, EveryPictureThePlayerSeesIsAParsableVectorPicture) {
    for (const std::string key : {"map_red", "hint_world", "grab", "Point", "spot"}) {
        EXPECT_FALSE(assets_test::vectorPicture(key).mesh.indices.empty()) << key;
    }
    // Names as the game sees them: a shared file takes the name its manifest entry gives.
    engine::Resources resources(assetsDir());
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const engine::Picture* picture = resources.picture(areaKey(mode, i));
            ASSERT_NE(picture, nullptr) << areaKey(mode, i);
            EXPECT_EQ(picture->kind, engine::Picture::Kind::Vector);
            EXPECT_EQ(picture->name, std::to_string(i)) << areaKey(mode, i);
            EXPECT_GE(picture->outline.size(), 3u) << areaKey(mode, i);
        }
    }
}

TEST(BakedAssets, FlagsOfBothCountryModesLieInsideTheAtlas) {
    const nlohmann::json& pictures = manifest().at("pictures");
    for (const int mode : {0, 1}) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const std::string key = areaKey(mode, i, "f");
            ASSERT_TRUE(pictures.contains(key)) << key;
            const nlohmann::json& flag = pictures[key];
            EXPECT_EQ(flag["name"], std::to_string(i) + "f");
            int w = 0, h = 0, channels = 0;
            const std::string atlas = (assetsDir() / flag["atlas"].get<std::string>()).string();
            ASSERT_TRUE(stbi_info(atlas.c_str(), &w, &h, &channels)) << atlas;
            const auto rect = flag["rect"].get<std::array<int, 4>>();
            EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= w &&
                        rect[1] + rect[3] <= h)
                << key;
            EXPECT_NEAR(flag["size"][0].get<double>() / flag["size"][1].get<double>(), 4.0 / 3.0,
                        1e-3);
            EXPECT_EQ(flag["size"][1].get<double>(), 1.0);
        }
    }
}

TEST(BakedAssets, NamesInEveryModeAndTheHintsNamesAreSounds) {
    const nlohmann::json& sounds = manifest().at("sounds");
    std::vector<std::string> keys = {"switch", "3OK", "3hakusyu"};
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            keys.push_back(std::to_string(mode) + "/c" + std::to_string(i));
        }
    }
    for (int i = 0; i < content::areaCount(0); ++i) {
        const std::string hint = "c" + std::to_string(i);
        keys.push_back(hint);
        ASSERT_TRUE(sounds.contains(hint));
        EXPECT_EQ(sounds[hint], sounds["0/c" + std::to_string(i)]) << hint;
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(sounds.contains(key)) << key;
    }
    EXPECT_FALSE(manifest().at("pictures").contains("switch"));
}

TEST(BakedAssets, EverySoundIsAnAudibleClipOfFittingLengthAndEveryNameIsCutWithoutAClick) {
    engine::Resources resources(assetsDir());
    SoundBanks banks;
    std::map<std::string, int> rates; // by file
    for (const auto& [key, entry] : manifest().at("sounds").items()) {
        const engine::SoundClip* clip = resources.sound(key);
        ASSERT_NE(clip, nullptr) << key;
        if (!rates.contains(clip->file)) {
            std::string error;
            const auto sound = decodeVorbisMono(clip->file, error);
            ASSERT_TRUE(sound) << error;
            rates[clip->file] = sound->rate;
        }
        // At the file's own rate, as its range cuts it.
        const int rate = rates[clip->file];
        std::string error;
        const auto samples = banks.clipSamples(*clip, rate, error);
        ASSERT_TRUE(samples) << error;
        const double seconds = static_cast<double>(samples->size()) / rate;
        EXPECT_GE(seconds, 0.15) << key;
        EXPECT_LE(seconds, 4.5) << key;
        float peak = 0;
        for (const float s : *samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.25f) << key << " is nearly silent";
        EXPECT_LT(peak, 32767.f / 32768.f) << key << " clips when decoded";
        if (clip->range) {
            // A name cut from its bank steps neither in nor out, and its silence is trimmed:
            // it is heard from the range's first 20 ms on and until its last 20 ms.
            EXPECT_LT(std::abs(samples->front()), 0.01f) << key << " starts with a step";
            EXPECT_LT(std::abs(samples->back()), 0.01f) << key << " ends with a step";
            const auto ms20 = static_cast<std::size_t>(rate / 50);
            const auto loudest = [](auto from, auto to) {
                float most = 0;
                for (auto it = from; it != to; ++it) {
                    most = std::max(most, std::abs(*it));
                }
                return most;
            };
            EXPECT_GT(loudest(samples->begin(), samples->begin() + ms20), 0.01f) << key;
            EXPECT_GT(loudest(samples->end() - ms20, samples->end()), 0.01f) << key;
        }
    }
}

TEST(BakedAssets, StayUnderTwelveMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsDir())) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    EXPECT_LT(total, 12'000'000u);
}

} // namespace

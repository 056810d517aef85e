// The baked resources the game looks up by path, as committed.
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"
#include "engine/Resources.h"
#include "platform/common/SoundBanks.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stb/stb_image.h>

#include <cmath>
#include <map>

namespace {

using assets_test::assetsDir;
using assets_test::manifest;

// Gives "0/13" for mode 0 and index 13, and "0/13f" with the suffix "f".
std::string areaKey(int mode, int index, const std::string& suffix = "") {
    return std::to_string(mode) + "/" + std::to_string(index) + suffix;
}

TEST(BakedAssets, EveryPictureThePlayerSeesIsAParsableVectorPicture) {
    // These pictures belong to no mode and index, so the loop over the areas does not reach them.
    for (const std::string key : {"map_red", "hint_world", "grab", "Point", "spot"}) {
        EXPECT_FALSE(assets_test::vectorPicture(key).mesh.indices.empty()) << key;
    }
    // Names as the game sees them: a shared file takes the name its manifest entry gives.
    engine::Resources resources(assetsDir());
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const engine::Picture* picture = resources.picture(areaKey(mode, i));
            // The checks that follow dereference the picture, so a null ends the test here.
            ASSERT_NE(picture, nullptr) << areaKey(mode, i);
            EXPECT_EQ(picture->kind, engine::Picture::Kind::Vector);
            EXPECT_EQ(picture->name, std::to_string(i)) << areaKey(mode, i);
            // Fewer than three points cannot enclose an area.
            EXPECT_GE(picture->outline.size(), 3u) << areaKey(mode, i);
        }
    }
}

// The scene object "Flag": how high it shows a flag, world units.
double flagHeightOnScreen() {
    // The lambda calls itself through `find`, which is why its type is spelled out as a
    // std::function. It searches depth first and returns a pointer into the parsed scene, so
    // `scene` has to stay alive until the scale has been read.
    std::function<const nlohmann::json*(const nlohmann::json&)> find =
        [&](const nlohmann::json& objects) -> const nlohmann::json* {
        for (const nlohmann::json& object : objects) {
            if (object.value("name", "") == "Flag") {
                return &object;
            }
            if (object.contains("children")) {
                if (const nlohmann::json* found = find(object["children"])) {
                    return found;
                }
            }
        }
        return nullptr;
    };
    std::ifstream file(assetsDir() / "scene.json");
    const nlohmann::json scene = nlohmann::json::parse(file);
    const nlohmann::json* flag = find(scene.at("objects"));
    // The y scale is the height itself as long as a flag picture is one unit high, which the atlas
    // test checks. Zero stands for a missing Flag, and the caller asserts against it.
    return flag ? flag->at("scale")[1].get<double>() : 0;
}

// For each flag of modes 0 and 1, checks that its rectangle leaves a pixel to spare inside the
// atlas, has enough rows for a phone, repeats its own edge all round and measures 4:3.
TEST(BakedAssets, FlagsOfBothCountryModesLieInsideTheAtlasCrispAndApart) {
    // A phone held in landscape is about 1080 pixels high; the camera shows 600 world units.
    constexpr double kPhonePixelsPerUnit = 1080.0 / 600.0;
    // A Flag 100 world units high would need floor(100 * 1.8 * 0.98) = 176 rows; the factor 0.98
    // tolerates a flag up to two per cent short.
    const double neededPixels = std::floor(flagHeightOnScreen() * kPhonePixelsPerUnit * 0.98);
    ASSERT_GT(neededPixels, 0) << "no Flag in the scene";
    struct Atlas {
        int w = 0, h = 0;
        // stb_image allocates the pixels, so they have to be released with its own function.
        std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
    };
    std::map<std::string, Atlas> atlases;
    const nlohmann::json& pictures = manifest().at("pictures");
    for (const int mode : {0, 1}) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const std::string key = areaKey(mode, i, "f");
            ASSERT_TRUE(pictures.contains(key)) << key;
            const nlohmann::json& flag = pictures[key];
            EXPECT_EQ(flag["name"], std::to_string(i) + "f");
            const std::string file = (assetsDir() / flag["atlas"].get<std::string>()).string();
            Atlas& atlas = atlases[file];
            // An atlas is decoded at its first flag and kept under its path, so flags that share
            // it do not load it again. A failed load leaves the pointer null, which the assertion
            // below catches.
            if (!atlas.pixels) {
                int channels = 0;
                // The last argument asks for four channels whatever the file holds; the pixel
                // arithmetic below depends on it.
                atlas.pixels.reset(stbi_load(file.c_str(), &atlas.w, &atlas.h, &channels, 4));
            }
            ASSERT_NE(atlas.pixels, nullptr) << file;
            const int w = atlas.w, h = atlas.h;
            const stbi_uc* pixels = atlas.pixels.get();
            const auto [x, y, rw, rh] = flag["rect"].get<std::array<int, 4>>();
            // One pixel all round the rectangle is read by filtering at its border: it must
            // repeat the flag's own edge, not show the next flag.
            ASSERT_TRUE(x >= 1 && y >= 1 && x + rw + 1 <= w && y + rh + 1 <= h) << key;
            EXPECT_GE(rh, neededPixels) << key << " is soft on a phone";
            // Rows follow one another at four bytes a pixel: in an atlas 100 pixels wide, pixel
            // (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
            const auto at = [&](int px, int py) {
                const stbi_uc* p = pixels + (py * w + px) * 4;
                return std::array<int, 4>{p[0], p[1], p[2], p[3]};
            };
            // Counts the pixels just outside the rectangle that differ from the flag's pixel
            // beside them, above and below each column and then left and right of each row. The
            // four outer corners are not compared.
            int bleeding = 0;
            for (int px = x; px < x + rw; ++px) {
                bleeding += at(px, y - 1) != at(px, y) ? 1 : 0;
                bleeding += at(px, y + rh) != at(px, y + rh - 1) ? 1 : 0;
            }
            for (int py = y; py < y + rh; ++py) {
                bleeding += at(x - 1, py) != at(x, py) ? 1 : 0;
                bleeding += at(x + rw, py) != at(x + rw - 1, py) ? 1 : 0;
            }
            EXPECT_EQ(bleeding, 0) << key << " borders pixels of another colour";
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
        // This has to come before the lookup, because `[]` on a const json requires the key to
        // exist.
        ASSERT_TRUE(sounds.contains(hint));
        // The hint's key must lead to the same clip as the name in mode 0: "c5" has to equal
        // "0/c5".
        EXPECT_EQ(sounds[hint], sounds["0/c" + std::to_string(i)]) << hint;
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(sounds.contains(key)) << key;
    }
    // "switch" is a sound only, so a picture under that name is an error.
    EXPECT_FALSE(manifest().at("pictures").contains("switch"));
}

// Decodes each listed sound through SoundBanks and checks its length and peak; a clip with a range
// is also checked at both ends, where a bad cut would be heard.
TEST(BakedAssets, EverySoundIsAnAudibleClipOfFittingLengthAndEveryNameIsCutWithoutAClick) {
    engine::Resources resources(assetsDir());
    SoundBanks banks;
    std::map<std::string, int> rates; // by file
    for (const auto& [key, entry] : manifest().at("sounds").items()) {
        const engine::SoundClip* clip = resources.sound(key);
        ASSERT_NE(clip, nullptr) << key;
        // Clips cut from one bank share a file, so each file is opened only once to learn its
        // rate.
        if (!rates.contains(clip->file)) {
            std::string error;
            const auto sound = VorbisFile::open(clip->file, error);
            ASSERT_TRUE(sound) << error;
            rates[clip->file] = sound->rate();
        }
        // At the file's own rate, as its range cuts it.
        const int rate = rates[clip->file];
        std::string error;
        const auto samples = banks.clipSamples(*clip, rate, error);
        ASSERT_TRUE(samples) << error;
        // At a rate of 44100, 22050 samples count as 0.5 seconds, which lies within the limits
        // below.
        const double seconds = static_cast<double>(samples->size()) / rate;
        EXPECT_GE(seconds, 0.15) << key;
        EXPECT_LE(seconds, 4.5) << key;
        float peak = 0;
        for (const float s : *samples) {
            peak = std::max(peak, std::abs(s));
        }
        // The click is meant to be soft: its peak is some -20 dBFS.
        EXPECT_GT(peak, 0.05f) << key << " is nearly silent";
        // 32767 / 32768 is the top of the 16-bit range, where a waveform that is too loud would be
        // cut flat.
        EXPECT_LT(peak, 32767.f / 32768.f) << key << " clips when decoded";
        if (clip->range) {
            // A name cut from its bank steps neither in nor out, and its silence is trimmed:
            // it is heard from the range's first 20 ms on and until its last 20 ms.
            EXPECT_LT(std::abs(samples->front()), 0.01f) << key << " starts with a step";
            EXPECT_LT(std::abs(samples->back()), 0.01f) << key << " ends with a step";
            // A fiftieth of a second in samples: 882 at a rate of 44100.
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
    // The walk includes subfolders, and only regular files add to the total.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsDir())) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    // The limit is counted in decimal megabytes, so it is a little stricter than 12 MiB.
    EXPECT_LT(total, 12'000'000u);
}

} // namespace

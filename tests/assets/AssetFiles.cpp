/*
 * Gives the asset tests their data: raw bytes, the parsed manifest, and vector pictures looked up
 * in it by key and level. A problem with a picture is recorded as a non-fatal test failure and
 * yields an empty picture, so the calling test runs on.
 */
#include "AssetFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace assets_test {

std::filesystem::path assetsDir() {
    return TERRAGRID_ASSETS_DIR;
}

// A file that cannot be opened yields an empty vector, not an error.
std::vector<std::byte> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(raw.size());
    std::transform(raw.begin(), raw.end(), bytes.begin(), [](char c) { return std::byte(c); });
    return bytes;
}

const nlohmann::json& manifest() {
    static const nlohmann::json parsed = [] {
        std::ifstream in(assetsDir() / "manifest.json");
        return nlohmann::json::parse(in);
    }();
    return parsed;
}

engine::VectorPictureData vectorPicture(const std::string& key, const std::string& level) {
    const nlohmann::json& pictures = manifest().at("pictures");
    // `[]` on a const json requires the key to exist, so both keys are checked before they are
    // used.
    if (!pictures.contains(key) || !pictures[key].contains(level)) {
        ADD_FAILURE() << key << " is not a vector picture with a " << level << " in the manifest";
        return {};
    }
    const auto read =
        engine::readVectorPicture(readBytes(assetsDir() / pictures[key][level].get<std::string>()));
    if (!read.ok()) {
        ADD_FAILURE() << key << ": " << read.error();
        return {};
    }
    return read.value();
}

} // namespace assets_test

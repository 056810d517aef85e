#pragma once

#include "engine/VectorPictureFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace assets_test {

/// The committed assets folder.
std::filesystem::path assetsDir();

std::vector<std::byte> readBytes(const std::filesystem::path& file);

/// manifest.json, parsed once.
const nlohmann::json& manifest();

/// The vector picture listed under a resource path, its full file or another level the
/// entry names ("coarse"); fails the test when it is missing.
engine::VectorPictureData vectorPicture(const std::string& key, const std::string& level = "file");

} // namespace assets_test

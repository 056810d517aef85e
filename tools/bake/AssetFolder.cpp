/*
 * Collects, in memory, the manifest entries of the baked pictures, sounds and fonts while the
 * asset files themselves go to disk. Adding a vector picture writes its file at once and records
 * the path; atlas pictures, sounds and fonts are only recorded, so their files must be written
 * elsewhere. Nothing recorded reaches the disk until writeManifest runs, so it has to come after
 * the last addition. A file that cannot be written throws and ends the bake step.
 */
#include "AssetFolder.h"

#include "engine/AtomicFile.h"

#include <cmath>
#include <stdexcept>

namespace bake {

void AssetFolder::writeFile(const std::string& file, const void* data, std::size_t size) const {
    const std::filesystem::path path = root_ / file;
    std::filesystem::create_directories(path.parent_path());
    // Replaced whole, never rewritten in place: a running game maps the picture files it
    // reads, and a file cut short under it would fault its reads.
    const engine::Status written = engine::writeFileAtomically(
        path.string(), std::string_view(static_cast<const char*>(data), size));
    if (!written) {
        throw std::runtime_error("cannot write " + path.string() + ": " + written.error());
    }
}

void AssetFolder::addVectorPicture(const std::string& key, const std::string& file,
                                   const engine::VectorPictureData& picture,
                                   std::optional<std::array<double, 4>> slice) {
    // Assigns a fresh entry, so adding a key again drops its earlier slice, coarse level and name.
    pictures_[key] = {{"file", writePicture("pictures/" + file + ".tgv", picture)}};
    if (slice) {
        pictures_[key]["slice"] = *slice;
    }
}

void AssetFolder::addLevelledPicture(const std::string& key, const std::string& file,
                                     const LevelledPicture& picture) {
    // Must come first: it replaces the whole entry, and would wipe a coarse path set before it.
    addVectorPicture(key, file, picture.full);
    if (picture.coarse) {
        pictures_[key]["coarse"] =
            writePicture("pictures/" + file + "-coarse.tgv", *picture.coarse);
    }
}

std::string AssetFolder::writePicture(const std::string& relative,
                                      const engine::VectorPictureData& picture) const {
    const std::vector<std::byte> bytes = engine::writeVectorPicture(picture);
    writeFile(relative, bytes.data(), bytes.size());
    return relative;
}

void AssetFolder::shareVectorPicture(const std::string& key, const std::string& sharedKey,
                                     const std::string& name) {
    // A copy, so slice and coarse level carry over, but later changes to either entry don't reach
    // the other. The shared key must already be listed, or at() throws.
    nlohmann::json entry = pictures_.at(sharedKey);
    entry["name"] = name;
    pictures_[key] = std::move(entry);
}

void AssetFolder::addAtlasPicture(const std::string& key, const std::string& atlas,
                                  std::array<int, 4> rect, std::array<double, 2> size,
                                  const std::string& name) {
    // Four decimals keep the manifest readable and stable.
    const auto tidy = [](double v) { return std::round(v * 10000) / 10000; };
    // For example, a width of 132 / 99 = 1.33333... is stored as 1.3333.
    pictures_[key] = {
        {"atlas", atlas}, {"rect", rect}, {"size", {tidy(size[0]), tidy(size[1])}}, {"name", name}};
}

void AssetFolder::addSound(const std::string& key, const std::string& file,
                           std::optional<engine::SampleRange> range) {
    sounds_[key] = {{"file", file}};
    if (range) {
        sounds_[key]["range"] = {range->first, range->count};
    }
}

void AssetFolder::setFont(const std::string& file, const std::string& menuFile) {
    font_ = file;
    menuFont_ = menuFile;
}

void AssetFolder::writeManifest() const {
    nlohmann::json manifest = {{"pictures", pictures_}, {"sounds", sounds_}};
    // Without a font neither key is written, even if a menu font was set.
    if (!font_.empty()) {
        manifest["font"] = font_;
        manifest["menuFont"] = menuFont_;
    }
    const std::string text = manifest.dump(2) + "\n";
    writeFile("manifest.json", text.data(), text.size());
}

} // namespace bake

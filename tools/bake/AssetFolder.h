#pragma once

#include "SimplerMeshes.h"
#include "engine/Picture.h"
#include "engine/VectorPictureFile.h"

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace bake {

/// The baked part of assets/: writes files and records them in manifest.json.
class AssetFolder {
  public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    /// Writes pictures/<file>.tgv and lists it under the resource path `key`, with the
    /// bands along its edges [left, bottom, right, top] that keep their shape when it is drawn
    /// stretched, if it has them.
    void addVectorPicture(const std::string& key, const std::string& file,
                          const engine::VectorPictureData& picture,
                          std::optional<std::array<double, 4>> slice = std::nullopt);
    /// Writes pictures/<file>.tgv and, where the picture has a coarse level (what is shown
    /// while the full picture is on its way), pictures/<file>-coarse.tgv, and lists them
    /// under `key`.
    void addLevelledPicture(const std::string& key, const std::string& file,
                            const LevelledPicture& picture);
    /// Lists the picture files already listed under `sharedKey` under `key` too, with its
    /// own picture name.
    void shareVectorPicture(const std::string& key, const std::string& sharedKey,
                            const std::string& name);
    /// Lists a region of an atlas PNG: pixel rect [x, y, w, h], size in picture units.
    void addAtlasPicture(const std::string& key, const std::string& atlas, std::array<int, 4> rect,
                         std::array<double, 2> size, const std::string& name);
    /// Lists a sound file (relative to the root), or a range of its samples, under `key`;
    /// several keys may share one.
    void addSound(const std::string& key, const std::string& file,
                  std::optional<engine::SampleRange> range = std::nullopt);
    /// The font and the subset of it that the menu needs, brought first on a slow line.
    void setFont(const std::string& file, const std::string& menuFile);

    /// Writes manifest.json with sorted keys.
    void writeManifest() const;

    /// Writes bytes to a file below the root, creating folders.
    void writeFile(const std::string& file, const void* data, std::size_t size) const;

  private:
    /// Writes `picture` to `relative` below the root; gives `relative`.
    std::string writePicture(const std::string& relative,
                             const engine::VectorPictureData& picture) const;

    std::filesystem::path root_;
    nlohmann::json pictures_ = nlohmann::json::object();
    nlohmann::json sounds_ = nlohmann::json::object();
    std::string font_, menuFont_;
};

} // namespace bake

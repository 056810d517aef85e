#pragma once

#include "engine/Picture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetArrival;
struct ObjectTemplate;

/// Pictures, sounds and object templates by resource path, loaded on first use and cached
/// for the life of the program. A path that names nothing of the asked kind gives nullptr.
/// A picture or sound whose file has not arrived yet (see AssetArrival) also gives nullptr,
/// is hurried (a picture's coarse level where it has one), and is looked up afresh when asked
/// again; but a picture with a coarse level that has arrived gives that, and takes its full
/// detail in place once it is there (takeFinerLevels). A damaged full file leaves a picture
/// at its coarse level.
class Resources {
  public:
    /// Reads `assetsDir`/manifest.json; a missing or damaged manifest is logged and leaves
    /// every picture and sound missing. `arrival` may be null: every file is there.
    explicit Resources(std::string assetsDir, AssetArrival* arrival = nullptr);
    ~Resources();

    const Picture* picture(std::string_view path);
    const SoundClip* sound(std::string_view path);
    /// The template at `assetsDir`/templates/PATH.json.
    const ObjectTemplate* objectTemplate(std::string_view path);
    /// Gives each picture handed out at its coarse level the full detail whose file has
    /// arrived since, at the same address; whether any picture changed.
    bool takeFinerLevels();
    /// Empties the decoded meshes that no one asked for since the last call
    /// (Picture::emptyUnaskedMeshes): a level the zoom has left takes no memory.
    void emptyUnaskedMeshes() const;
    /// How many pictures are shown at their coarse level, waiting for their full detail.
    std::size_t picturesAtCoarseLevel() const { return awaitingDetail_.size(); }

    const std::string& assetsDir() const { return assetsDir_; }
    /// The font file named by the manifest (full path), or empty; while it is on its way,
    /// the subset of it the menu needs, if that has arrived.
    std::string fontFile() const;
    /// Whether the manifest was read: without it no picture or sound can be found.
    bool manifestRead() const { return manifestRead_; }
    /// The raster atlas files the manifest's pictures are cut from, each once.
    std::vector<std::string> atlasFiles() const;

  private:
    struct Manifest;
    /// nullptr when the path names no picture or its file is bad; nullopt while its file
    /// has not arrived.
    std::optional<std::unique_ptr<Picture>> loadPicture(std::string_view path);
    /// nullptr when the path names no sound or its entry is damaged; nullopt while its file
    /// has not arrived.
    std::optional<std::unique_ptr<SoundClip>> loadSound(std::string_view path);
    /// Whether `file` is there to read; when not, says so and hurries it.
    bool arrived(const std::string& file, std::string_view path);
    /// Reads the vector picture `relative` into `picture`; false when it is bad (logged).
    bool readVector(const std::string& relative, Picture& picture);

    std::string assetsDir_;
    AssetArrival* arrival_;
    std::unique_ptr<Manifest> manifest_;
    bool manifestRead_ = false;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
    // Pictures shown at their coarse level: path to the file of the full detail.
    std::map<std::string, std::string, std::less<>> awaitingDetail_;
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> sounds_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
};

} // namespace engine

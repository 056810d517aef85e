#pragma once

#include "engine/Picture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ObjectTemplate;

/// Pictures, sounds and object templates by resource path, loaded on first use and cached
/// for the life of the program. A path that names nothing of the asked kind gives nullptr.
class Resources {
  public:
    /// Reads `assetsDir`/manifest.json; a missing or damaged manifest is logged and leaves
    /// every picture and sound missing.
    explicit Resources(std::string assetsDir);
    ~Resources();

    const Picture* picture(std::string_view path);
    const SoundClip* sound(std::string_view path);
    /// The template at `assetsDir`/templates/PATH.json.
    const ObjectTemplate* objectTemplate(std::string_view path);

    const std::string& assetsDir() const { return assetsDir_; }
    /// The font file named by the manifest (full path), or empty.
    std::string fontFile() const;

  private:
    struct Manifest;
    std::unique_ptr<Picture> loadPicture(std::string_view path);

    std::string assetsDir_;
    std::unique_ptr<Manifest> manifest_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> sounds_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
};

} // namespace engine

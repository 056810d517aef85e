#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace render {

/// The raster atlas images as textures, read with stb_image on first use and kept.
class AtlasTextures {
  public:
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0; // texels
    };

    /// Relative atlas paths are looked up under `baseDir`; failures go to `log`, once each.
    AtlasTextures(std::string baseDir, std::function<void(std::string_view)> log);
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    /// The texture of an atlas file, or nullptr when it cannot be read.
    const Texture* get(const std::string& file);

  private:
    std::string baseDir_;
    std::function<void(std::string_view)> log_;
    std::map<std::string, Texture, std::less<>> textures_; // id 0: could not be read
};

} // namespace render

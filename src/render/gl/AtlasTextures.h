#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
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

    /// Starts reading an atlas file that is not a texture yet, where the build has threads on
    /// a thread of its own, so that the frame's other drawing goes on meanwhile.
    void prefetch(const std::string& file);
    /// The texture of an atlas file, or nullptr when it cannot be read.
    const Texture* get(const std::string& file);

    /// The widest or tallest atlas read: as large as phones' textures go, and far over the
    /// game's own (2040 x 824 the largest).
    static constexpr int kMostSide = 8192;

  private:
    /// An atlas file's RGBA pixels, or why there are none.
    struct Decoded {
        int width = 0, height = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, nullptr};
        std::string error;
    };
    static Decoded decode(const std::string& path);
    std::string pathOf(const std::string& file) const;

    std::string baseDir_;
    std::function<void(std::string_view)> log_;
    std::map<std::string, Texture, std::less<>> textures_; // id 0: could not be read
    std::map<std::string, std::future<Decoded>, std::less<>> decoding_;
};

} // namespace render

#include "render/gl/AtlasTextures.h"

#include "render/gl/TextureSampling.h"

#include <stb/stb_image.h>

namespace render {

namespace {

// A build without threads (the page) reads the file when it is first drawn.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kDecoding = std::launch::deferred;
#else
constexpr std::launch kDecoding = std::launch::async;
#endif

} // namespace

AtlasTextures::AtlasTextures(std::string baseDir, std::function<void(std::string_view)> log)
    : baseDir_(std::move(baseDir)), log_(std::move(log)) {}

AtlasTextures::~AtlasTextures() {
    for (auto& [file, texture] : textures_) {
        if (texture.id) {
            glDeleteTextures(1, &texture.id);
        }
    }
}

std::string AtlasTextures::pathOf(const std::string& file) const {
    return !file.empty() && file[0] == '/' ? file : baseDir_ + "/" + file;
}

AtlasTextures::Decoded AtlasTextures::decode(const std::string& path) {
    Decoded image;
    int channels = 0;
    // The size the file claims is checked first: a damaged one would have the reader ask
    // for gigabytes before it found the damage.
    if (stbi_info(path.c_str(), &image.width, &image.height, &channels) &&
        (image.width > kMostSide || image.height > kMostSide)) {
        image.error = "cannot read atlas " + path + ": " + std::to_string(image.width) + " x " +
                      std::to_string(image.height) + " pixels, over " + std::to_string(kMostSide) +
                      " a side";
        return image;
    }
    image.pixels = {stbi_load(path.c_str(), &image.width, &image.height, &channels, 4),
                    stbi_image_free};
    if (!image.pixels) {
        image.error = "cannot read atlas " + path + ": " + stbi_failure_reason();
    }
    return image;
}

void AtlasTextures::prefetch(const std::string& file) {
    if (!textures_.contains(file) && !decoding_.contains(file)) {
        // decode is static and gets its own copy of the path, so the work shares no members with
        // this thread.
        decoding_.emplace(file, std::async(kDecoding, decode, pathOf(file)));
    }
}

const AtlasTextures::Texture* AtlasTextures::get(const std::string& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) {
        prefetch(file);
        const auto pending = decoding_.find(file);
        // Waits for the decoding thread, or runs a deferred decode right here.
        const Decoded image = pending->second.get();
        decoding_.erase(pending);
        Texture texture;
        if (!image.pixels) {
            log_("renderer: " + image.error);
        } else {
            texture.width = image.width;
            texture.height = image.height;
            glGenTextures(1, &texture.id);
            glBindTexture(GL_TEXTURE_2D, texture.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.pixels.get());
            // No mipmaps: an atlas may be any size, and ES 2 only mipmaps powers of two.
            sampleLinearClamped();
        }
        // A failed read is stored too, with id 0, so later calls return nullptr without trying or
        // logging again.
        it = textures_.emplace(file, texture).first;
    }
    // Map nodes do not move, so the pointer stays good as other atlases are added.
    return it->second.id ? &it->second : nullptr;
}

} // namespace render

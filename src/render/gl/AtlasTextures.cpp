#include "render/gl/AtlasTextures.h"

#include "render/gl/TextureSampling.h"

#include <stb/stb_image.h>

namespace render {

AtlasTextures::AtlasTextures(std::string baseDir, std::function<void(std::string_view)> log)
    : baseDir_(std::move(baseDir)), log_(std::move(log)) {}

AtlasTextures::~AtlasTextures() {
    for (auto& [file, texture] : textures_) {
        if (texture.id) {
            glDeleteTextures(1, &texture.id);
        }
    }
}

const AtlasTextures::Texture* AtlasTextures::get(const std::string& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) {
        Texture texture;
        const std::string path = !file.empty() && file[0] == '/' ? file : baseDir_ + "/" + file;
        int channels = 0;
        stbi_uc* pixels = stbi_load(path.c_str(), &texture.width, &texture.height, &channels, 4);
        if (!pixels) {
            log_("renderer: cannot read atlas " + path + ": " + stbi_failure_reason());
        } else {
            glGenTextures(1, &texture.id);
            glBindTexture(GL_TEXTURE_2D, texture.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels);
            // No mipmaps: an atlas may be any size, and ES 2 only mipmaps powers of two.
            sampleLinearClamped();
            stbi_image_free(pixels);
        }
        it = textures_.emplace(file, texture).first;
    }
    return it->second.id ? &it->second : nullptr;
}

} // namespace render

/*
 * Encodes the picture into a string and hands over the finished bytes to be written, so an empty
 * picture or a failed encoding returns before the file is touched.
 */
#include "RgbImage.h"

#include "engine/FileBytes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

engine::Status RgbImage::writePng(const std::string& file) const {
    // Encoded in memory first: stb's own file writer does not report a failed write.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (pixels.empty()) {
        return engine::Status::failure("no picture to write to " + file);
    }
    // Rows are packed without padding, so the stride is 3840 bytes at width 1280.
    if (stbi_write_png_to_func(append, &png, width, height, 3, pixels.data(), width * 3) == 0) {
        return engine::Status::failure("cannot encode " + file + " as PNG");
    }
    return engine::writeFile(file, png);
}

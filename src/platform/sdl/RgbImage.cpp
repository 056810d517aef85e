#include "RgbImage.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool RgbImage::writePng(const std::string& file) const {
    return stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

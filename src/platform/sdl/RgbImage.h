#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <vector>

/// An image as RGB bytes, rows top to bottom.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// The pixel at column x, row y from the top.
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                                   3;
    }
    /// Writes it as a PNG file; a failure says why, and leaves no cut file.
    engine::Status writePng(const std::string& file) const;
};

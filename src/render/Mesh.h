#pragma once

#include <cstdint>
#include <vector>

namespace render {

/// One vertex of a vector picture: position in picture units, colour as RGBA bytes.
struct Vertex {
    float x;
    float y;
    std::uint8_t r, g, b, a;
};

/// A vector picture's triangles, in drawing order.
struct VectorMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace render

#pragma once

#include <cstdint>
#include <vector>

namespace render {

/// A line unit, in which vector outlines are measured whatever the zoom, is a pixel of a
/// screen this many pixels high.
inline constexpr float kLineUnitScreenPixels = 720;
/// Steps of a vertex's screen offset per line unit.
inline constexpr float kOffsetStepsPerLineUnit = 8;

/// One vertex of a vector picture: position in picture units, colour as RGBA bytes, and an
/// offset in steps of 1/8 line unit that is added on the screen after the picture's zoom,
/// so strokes made of such vertices keep their width at every zoom (0 for fills).
struct Vertex {
    float x;
    float y;
    std::uint8_t r, g, b, a;
    std::int8_t offsetX = 0, offsetY = 0;
};

/// A vector picture's triangles, in drawing order.
struct VectorMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace render

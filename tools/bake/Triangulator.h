#pragma once

#include "Geometry.h"

#include <cstdint>
#include <vector>

namespace bake {

/// Triangles over a list of points, three indices each.
struct Triangles {
    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

/// Ear clipping of a polygon with holes: the holes are first bridged into the outer ring, so
/// one ring is clipped. Rings that cross themselves still give triangles, at worst a few
/// slivers where they cross.
Triangles triangulate(const Polygon& polygon);

} // namespace bake

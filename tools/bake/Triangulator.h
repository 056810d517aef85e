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

/// Fills a polygon by the even-odd rule over all its rings, so rings may touch or cross
/// themselves and each other, fold back or repeat points: a point is covered when a ray from
/// it crosses the rings an odd number of times. No triangle reaches outside that region and
/// none overlap.
Triangles triangulate(const Polygon& polygon);

} // namespace bake

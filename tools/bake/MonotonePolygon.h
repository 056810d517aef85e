#pragma once

#include "Geometry.h"

#include <functional>
#include <vector>

namespace bake {

/// A polygon that every horizontal line meets in one interval, as its left and right chains
/// from bottom to top (y strictly rising along each). The chains start at the same point or
/// at the two ends of a horizontal bottom edge, and end likewise at the top.
struct MonotonePolygon {
    std::vector<Point> left, right;
};

/// Cuts the polygon into triangles by the stack sweep (de Berg et al., Computational
/// Geometry, 3.3); every triangle lies inside the polygon. Triangles without area are left out.
void triangulateMonotone(const MonotonePolygon& polygon,
                         const std::function<void(Point, Point, Point)>& triangle);

} // namespace bake

#pragma once

#include "Geometry.h"

#include <vector>

namespace bake {

/// Signed distance to a set of polygons: positive inside one of them, negative outside.
double signedDistance(Point p, const std::vector<Polygon>& polygons);

/// The point deepest inside a set of polygons (largest distance to every boundary), found
/// to within `precision` by subdividing cells.
Point poleOfInaccessibility(const std::vector<Polygon>& polygons, double precision);

} // namespace bake

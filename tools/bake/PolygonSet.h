#pragma once

#include "Geometry.h"

#include <vector>

namespace bake {

/// Polygon operations done by GEOS. Inputs may overlap or be slightly invalid, as Natural
/// Earth's shapes sometimes are; every result is repaired, with shared edges dissolved.
using Polygons = std::vector<Polygon>;

Polygons unite(const Polygons& polygons);
Polygons intersect(const Polygons& a, const Polygons& b);
Polygons subtract(const Polygons& a, const Polygons& b);
/// The parts of the polygons inside an axis-aligned box.
Polygons clipToBox(const Polygons& polygons, const Box& box);
/// Everything within `distance` of the lines.
Polygons around(const std::vector<Polyline>& lines, double distance);

/// The smallest convex ring round the points (empty when they span no area).
Ring convexHull(const std::vector<Point>& points);

/// Area of the union, so overlapping parts count once.
double unitedArea(const Polygons& polygons);

} // namespace bake

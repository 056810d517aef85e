#pragma once

#include "Geometry.h"

#include <functional>
#include <vector>

namespace bake {

/// What kind of piece an area makes.
enum class ShapeKind {
    Region, ///< filled polygons: countries, seas, lakes, peninsulas, ranges, deserts
    Line,   ///< rivers and canals
    Summit, ///< a single peak
};

/// An area's geometry in one plane (degrees, Miller plane, world or picture units).
struct AreaShape {
    ShapeKind kind = ShapeKind::Region;
    std::vector<Polygon> polygons;
    std::vector<Polyline> lines;
    Point summit;

    /// The same shape with every point mapped.
    AreaShape mapped(const std::function<Point(Point)>& f) const;
    Box bounds() const;
    /// Whether p lies inside (regions), and its distance to the shape (0 when inside).
    bool contains(Point p) const;
    double distanceTo(Point p) const;
    /// The point of the shape nearest to p (p itself when inside a region).
    Point nearest(Point p) const;
};

} // namespace bake

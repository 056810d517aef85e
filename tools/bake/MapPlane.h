#pragma once

#include "Geometry.h"
#include "Projection.h"

#include <vector>

namespace bake {

/// Carries geographic geometry (degrees) onto the whole-world pictures (picture units),
/// cutting it at the seam so that each side lands on its own edge of the map.
class MapPlane {
  public:
    MapPlane(const MapFrame& frame, double tolerance) : frame_(frame), tolerance_(tolerance) {}

    Point toPicture(Point lonLat) const;
    /// The polygon's pieces on the map, simplified; parts too small to see are dropped.
    std::vector<Polygon> polygons(const Polygon& degrees) const;
    /// The line's pieces on the map, broken where it crosses the seam.
    std::vector<Polyline> lines(const Polyline& degrees) const;
    /// The map's frame, from the seam's west edge to its east edge, pole to pole.
    Box frameBox() const;

  private:
    Ring project(const Ring& millerRing) const;
    MapFrame frame_;
    double tolerance_;
};

} // namespace bake

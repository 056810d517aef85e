#pragma once

#include "Geometry.h"
#include "Projection.h"

#include <algorithm>
#include <vector>

namespace bake {

/// A stretch of a ring's edge to stroke: the whole ring, or a run between cuts.
struct Outline {
    Polyline points;
    bool closed;
};

/// Carries geographic geometry (degrees) onto the whole-world pictures (picture units),
/// cutting it at the seam so that each side lands on its own edge of the map.
class MapPlane {
  public:
    /// Simplifies to `tolerance` (picture units) and drops rings smaller than
    /// `smallestArea` (square picture units; by default the tolerance squared).
    MapPlane(const MapFrame& frame, double tolerance, double smallestArea = 0)
        : frame_(frame), tolerance_(tolerance),
          smallestArea_(std::max(smallestArea, tolerance * tolerance)) {}

    Point toPicture(Point lonLat) const;
    /// The polygon's pieces on the map, simplified; parts too small to see are dropped.
    std::vector<Polygon> polygons(const Polygon& degrees) const;
    /// The ring's edge on the map as polygons() cuts it, without the edges that run along the
    /// seam, the antimeridian or the pole, where Natural Earth or the seam cut it.
    std::vector<Outline> outlines(const Ring& degrees) const;
    /// The line's pieces on the map, broken where it crosses the seam.
    std::vector<Polyline> lines(const Polyline& degrees) const;
    /// The map's frame, from the seam's west edge to its east edge, pole to pole.
    Box frameBox() const;

  private:
    Ring project(const Ring& millerRing) const;
    bool visible(const Ring& pictureRing) const;
    MapFrame frame_;
    double tolerance_;
    double smallestArea_;
};

} // namespace bake

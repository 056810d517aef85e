#pragma once

#include "AreaShape.h"
#include "Projection.h"
#include "content/Modes.h"

#include <array>
#include <string>
#include <vector>

namespace bake {

/// Area shapes in the Miller plane per mode, catalogue order; mode 1 is empty (mode 0's).
using ModeShapes = std::array<std::vector<AreaShape>, content::kModeCount>;
/// Target points per mode in world units; mode 1 is empty (mode 0's).
using ModePoints = std::array<std::vector<Point>, content::kModeCount>;

/// One fixed coordinate of the catalogue and how far the fitted map leaves it from its area.
struct AnchorResidual {
    int mode, index;
    std::string axes; ///< "xy", "x" or "y"
    double distance;  ///< world units from the fixed value to the area's shape; 0 when inside
};

struct TargetFit {
    MapFrame frame;
    ModePoints points;
    std::vector<AnchorResidual> residuals;
};

/// Every area's point in the map's frame: the catalogue's published point where it has one;
/// otherwise placed on its shape, fixed coordinates as given,
/// the rest from the shape (deepest interior point, a point on the line, the summit), rounded
/// to 0.1 and held within each mode's bounds.
TargetFit placeTargets(const ModeShapes& millerShapes);

} // namespace bake

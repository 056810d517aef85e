#pragma once

#include "GeoData.h"
#include "TargetPoints.h"

#include <ostream>
#include <string>
#include <vector>

namespace bake {

/// What the bake must not ship, one line a fault: a built region whose area is not within a
/// quarter of the real one's, two pieces of one mode lying over each other (seas inside an
/// ocean excepted), a river in pieces, a piece beyond the map's frame. Prints the built
/// regions' areas to `report`.
std::vector<std::string> shapeFaults(const GeoData& geo, const ModeShapes& millerShapes,
                                     std::ostream& report);

} // namespace bake

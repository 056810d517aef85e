#pragma once

#include "content/Modes.h"
#include <array>

namespace bake {

/// The coordinates the catalogue fixes for a mode: its first three points, and the least and
/// greatest x and y with the area index that carries each.
struct AxisBound {
    double value;
    int index;
};

struct ModeAnchors {
    std::array<std::array<double, 2>, 3> firstPoints;
    AxisBound leastX, greatestX, leastY, greatestY;
};

/// Per mode, world units with the map at its reset layout.
extern const std::array<ModeAnchors, content::kModeCount> kModeAnchors;

} // namespace bake

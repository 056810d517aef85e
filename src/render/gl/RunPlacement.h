#pragma once

#include "render/DrawList.h"

namespace render {

/// Where an item of a run of vector pictures lies relative to the run's first item, in the
/// first item's units, and its tint: what stays the same while the run moves as a whole.
struct RunPlacement {
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    Rgba tint;
};

/// A scale that can be divided by: 1 for a scale of (nearly) zero.
float nonZeroScale(float scale);
/// `item` relative to `anchor`, the run's first item.
RunPlacement placementIn(const DrawItem& item, const DrawItem& anchor);
/// Whether two placements are the same but for rounding.
bool samePlacement(const RunPlacement& a, const RunPlacement& b);

} // namespace render

#pragma once

#include "render/DrawList.h"

namespace render {

/// Where an item of a run of vector pictures lies relative to the run's first item, in the
/// first item's units, and its tint: what stays the same while the run moves as a whole.
struct RunPlacement {
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    Rgba tint;
    /// The item's slice, and the scale of its corners along x and y as a share of the item's
    /// own (1 along its shorter side).
    const Slice* slice = nullptr;
    float cornerX = 1, cornerY = 1;

    /// Where the item's picture coordinate u (along x) or v (along y) lies, in the first
    /// item's units.
    float placedX(float u) const;
    float placedY(float v) const;
};

/// A scale that can be divided by: 1 for a scale of (nearly) zero.
float nonZeroScale(float scale);
/// `item` relative to `anchor`, the run's first item.
RunPlacement placementIn(const DrawItem& item, const DrawItem& anchor);
/// Whether two placements are the same but for rounding.
bool samePlacement(const RunPlacement& a, const RunPlacement& b);

} // namespace render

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
    /// item's units. Inline: the map's vertices go through it whenever its run is written.
    float placedX(float u) const { return x + scaleX * (slice ? slicedX(u) : u); }
    float placedY(float v) const { return y + scaleY * (slice ? slicedY(v) : v); }

  private:
    /// Picture coordinates moved so that the slice's bands keep their shape.
    float slicedX(float u) const;
    float slicedY(float v) const;
};

/// A scale that can be divided by: 1 for a scale of (nearly) zero.
float nonZeroScale(float scale);
/// `item` relative to `anchor`, the run's first item.
RunPlacement placementIn(const DrawItem& item, const DrawItem& anchor);
/// Whether two placements are the same but for rounding.
bool samePlacement(const RunPlacement& a, const RunPlacement& b);

} // namespace render

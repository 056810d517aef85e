#include "render/gl/RunPlacement.h"

#include <cmath>

namespace render {

namespace {

// Positions come from sums of float products, so the same layout can differ in its last
// bits from frame to frame; this much (in the first item's units) counts as unchanged.
constexpr float kSamePlace = 1e-4f;

bool near(float a, float b) {
    return std::abs(a - b) <= kSamePlace * (1 + std::abs(a));
}

} // namespace

float nonZeroScale(float scale) {
    return std::abs(scale) > 1e-20f ? scale : 1.f;
}

RunPlacement placementIn(const DrawItem& item, const DrawItem& anchor) {
    const float sx = nonZeroScale(anchor.scaleX), sy = nonZeroScale(anchor.scaleY);
    return {(item.x - anchor.x) / sx, (item.y - anchor.y) / sy, item.scaleX / sx, item.scaleY / sy,
            item.tint};
}

bool samePlacement(const RunPlacement& a, const RunPlacement& b) {
    return near(a.x, b.x) && near(a.y, b.y) && near(a.scaleX, b.scaleX) &&
           near(a.scaleY, b.scaleY) && a.tint.r == b.tint.r && a.tint.g == b.tint.g &&
           a.tint.b == b.tint.b && a.tint.a == b.tint.a;
}

} // namespace render

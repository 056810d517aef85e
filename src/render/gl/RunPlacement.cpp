#include "render/gl/RunPlacement.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Positions come from sums of float products, so the same layout can differ in its last
// bits from frame to frame; this much (in the first item's units) counts as unchanged.
constexpr float kSamePlace = 1e-4f;

bool near(float a, float b) {
    return std::abs(a - b) <= kSamePlace * (1 + std::abs(a));
}

// Picture coordinate `u` along an axis of bounds [lo, hi] whose bands `nearBand` and
// `farBand` wide in from its ends are drawn at `corner` times the axis's scale: the bands stay
// on the ends, and the middle between them takes up what they leave.
float sliced(float u, float lo, float hi, float nearBand, float farBand, float corner) {
    const float middleFrom = lo + nearBand, middleTo = hi - farBand;
    if (u <= middleFrom) {
        return lo + corner * (u - lo);
    }
    if (u >= middleTo) {
        return hi - corner * (hi - u);
    }
    const float drawnFrom = lo + corner * nearBand, drawnTo = hi - corner * farBand;
    return drawnFrom + (u - middleFrom) * (drawnTo - drawnFrom) / (middleTo - middleFrom);
}

} // namespace

float RunPlacement::slicedX(float u) const {
    return sliced(u, slice->minX, slice->maxX, slice->left, slice->right, cornerX);
}

float RunPlacement::slicedY(float v) const {
    return sliced(v, slice->minY, slice->maxY, slice->bottom, slice->top, cornerY);
}

float nonZeroScale(float scale) {
    return std::abs(scale) > 1e-20f ? scale : 1.f;
}

RunPlacement placementIn(const DrawItem& item, const DrawItem& anchor) {
    const float sx = nonZeroScale(anchor.scaleX), sy = nonZeroScale(anchor.scaleY);
    RunPlacement placement{(item.x - anchor.x) / sx, (item.y - anchor.y) / sy, item.scaleX / sx,
                           item.scaleY / sy, item.tint};
    if (item.slice) {
        const float ax = std::abs(nonZeroScale(item.scaleX)),
                    ay = std::abs(nonZeroScale(item.scaleY));
        placement.slice = item.slice;
        placement.cornerX = std::min(ax, ay) / ax;
        placement.cornerY = std::min(ax, ay) / ay;
    }
    return placement;
}

bool samePlacement(const RunPlacement& a, const RunPlacement& b) {
    return near(a.x, b.x) && near(a.y, b.y) && near(a.scaleX, b.scaleX) &&
           near(a.scaleY, b.scaleY) && a.slice == b.slice && near(a.cornerX, b.cornerX) &&
           near(a.cornerY, b.cornerY) && a.tint.r == b.tint.r && a.tint.g == b.tint.g &&
           a.tint.b == b.tint.b && a.tint.a == b.tint.a;
}

} // namespace render

/*
 * Builds hit-area polygons in local units and tests points against them by counting the edges that
 * a ray towards larger x crosses.
 */
#include "engine/HitArea.h"

#include "engine/Picture.h"

namespace engine {

std::vector<Vec2> HitArea::fittedTo(const Picture* picture) {
    if (!picture) {
        return {};
    }
    if (picture->outline.size() >= 3) {
        return picture->outline;
    }
    return {picture->min,
            {picture->max.x, picture->min.y},
            picture->max,
            {picture->min.x, picture->max.y}};
}

std::vector<Vec2> HitArea::box(Vec2 size) {
    const float w = size.x / 2, h = size.y / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

bool HitArea::contains(Vec2 p) const {
    bool inside = false;
    const std::size_t n = polygon.size();
    // Starting j at the last vertex closes the polygon; an empty one skips the loop and contains
    // nothing.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Only edges that straddle p.y reach the division, so its divisor is never zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace engine

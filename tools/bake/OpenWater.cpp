/*
 * Rebuilds a marine polygon's holes from the land. A hole whose probe point is on land stays as it
 * is; any other is dropped, and the islands inside it are cut out instead.
 */
#include "OpenWater.h"

#include "PoleOfInaccessibility.h"

#include <algorithm>

namespace bake {

namespace {

constexpr double kProbePrecision = 0.01; // degrees

bool onLand(Point p, const std::vector<Feature>& land) {
    return std::any_of(land.begin(), land.end(), [&](const Feature& f) {
        return std::any_of(f.polygons.begin(), f.polygons.end(), [&](const Polygon& polygon) {
            const Box box = boundsOf(polygon);
            // The cheap box test comes first and spares most polygons the full test.
            return p.x >= box.minX && p.x <= box.maxX && p.y >= box.minY && p.y <= box.maxY &&
                   inside(p, polygon);
        });
    });
}

bool within(const Ring& ring, const Ring& container) {
    return std::all_of(ring.begin(), ring.end(), [&](Point p) { return insideRing(p, container); });
}

} // namespace

Polygon openWater(const Polygon& marine, const std::vector<Feature>& land) {
    Polygon out{marine.outer, {}};
    for (const Ring& hole : marine.holes) {
        // A point deep inside the hole is probed, since the hole's own corners may lie right on a
        // coast.
        const Point probe = poleOfInaccessibility({Polygon{hole, {}}}, kProbePrecision);
        if (onLand(probe, land)) {
            out.holes.push_back(hole);
            continue;
        }
        for (const Feature& f : land) {
            for (const Polygon& island : f.polygons) {
                // Only islands with every corner in the hole count; one that reaches across its
                // rim is not added.
                if (within(island.outer, hole)) {
                    out.holes.push_back(island.outer);
                }
            }
        }
    }
    return out;
}

} // namespace bake

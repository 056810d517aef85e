/*
 * Maps, measures and searches an area's geometry whatever its kind. distanceTo rests on nearest,
 * which rests on contains, so the three agree: a point inside a region is its own nearest point,
 * at distance 0. For a summit only the single point counts.
 */
#include "AreaShape.h"

#include <algorithm>

namespace bake {

namespace {

Ring mappedRing(const Ring& ring, const std::function<Point(Point)>& f) {
    Ring out;
    out.reserve(ring.size());
    std::transform(ring.begin(), ring.end(), std::back_inserter(out), f);
    return out;
}

} // namespace

AreaShape AreaShape::mapped(const std::function<Point(Point)>& f) const {
    AreaShape out;
    out.kind = kind;
    out.summit = f(summit);
    for (const Polygon& p : polygons) {
        Polygon q{mappedRing(p.outer, f), {}};
        for (const Ring& hole : p.holes) {
            q.holes.push_back(mappedRing(hole, f));
        }
        out.polygons.push_back(std::move(q));
    }
    for (const Polyline& line : lines) {
        out.lines.push_back(mappedRing(line, f));
    }
    return out;
}

Box AreaShape::bounds() const {
    Box box;
    for (const Polygon& p : polygons) {
        box.add(boundsOf(p));
    }
    for (const Polyline& line : lines) {
        box.add(boundsOf(line));
    }
    // Other kinds leave summit unused, and adding it would stretch their box to a point that isn't
    // theirs.
    if (kind == ShapeKind::Summit) {
        box.add(summit);
    }
    return box;
}

bool AreaShape::contains(Point p) const {
    return std::any_of(polygons.begin(), polygons.end(),
                       [&](const Polygon& polygon) { return inside(p, polygon); });
}

Point AreaShape::nearest(Point p) const {
    if (kind == ShapeKind::Summit) {
        return summit;
    }
    if (contains(p)) {
        return p;
    }
    // A shape without polygons or lines gives p back, hence distance 0.
    Point best = p;
    double bestDistance = 1e300;
    const auto consider = [&](const Polyline& line, bool closed) {
        Polyline path = line;
        if (closed) {
            // Rings don't repeat their first point, so without this the edge from last to first
            // would be missed.
            path.push_back(line.front());
        }
        const Point q = nearestOnPolyline(p, path);
        // On a tie the earlier line wins.
        if (length(q - p) < bestDistance) {
            bestDistance = length(q - p);
            best = q;
        }
    };
    for (const Polygon& polygon : polygons) {
        consider(polygon.outer, true);
        for (const Ring& hole : polygon.holes) {
            consider(hole, true);
        }
    }
    for (const Polyline& line : lines) {
        consider(line, false);
    }
    return best;
}

double AreaShape::distanceTo(Point p) const {
    return length(nearest(p) - p);
}

} // namespace bake

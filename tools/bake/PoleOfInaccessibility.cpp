/*
 * Finds the point deepest inside a set of polygons by a best-first search over square cells. The
 * cells cover the joint bounding box, and a priority queue hands out the one with the greatest
 * upper bound, which is either dropped or split into four.
 */
#include "PoleOfInaccessibility.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace bake {

double signedDistance(Point p, const std::vector<Polygon>& polygons) {
    double outside = 1e300;
    for (const Polygon& polygon : polygons) {
        const double d = signedDistance(p, polygon);
        if (d >= 0) {
            return d;
        }
        outside = std::min(outside, -d);
    }
    return -outside;
}

namespace {

struct Cell {
    Point centre;
    double half;
    double distance;
    // A corner is the cell's farthest point from its centre, and where polygons do not overlap
    // distance grows no faster than one moves, so this bounds the whole cell: distance 1 and half
    // 2 give about 3.83.
    double potential() const { return distance + half * std::sqrt(2.0); }
    bool operator<(const Cell& o) const { return potential() < o.potential(); }
};

} // namespace

Point poleOfInaccessibility(const std::vector<Polygon>& polygons, double precision) {
    Box box;
    for (const Polygon& p : polygons) {
        box.add(boundsOf(p));
    }
    // At least `precision`, so that a flat box still gives the loops below a step above zero.
    const double size = std::max(std::min(box.width(), box.height()), precision);
    const auto cell = [&](Point c, double half) {
        return Cell{c, half, signedDistance(c, polygons)};
    };
    std::priority_queue<Cell> queue;
    for (double x = box.minX; x < box.maxX; x += size) {
        for (double y = box.minY; y < box.maxY; y += size) {
            queue.push(cell({x + size / 2, y + size / 2}, size / 2));
        }
    }
    const auto largest =
        std::max_element(polygons.begin(), polygons.end(),
                         [](const Polygon& a, const Polygon& b) { return area(a) < area(b); });
    // Starting from a real candidate lets poor cells be dropped early. The set must hold at least
    // one polygon, since `largest` is dereferenced.
    Cell best = cell(centroid(largest->outer), 0);
    while (!queue.empty()) {
        const Cell c = queue.top();
        queue.pop();
        if (c.distance > best.distance) {
            best = c;
        }
        if (c.potential() - best.distance <= precision) {
            continue;
        }
        const double h = c.half / 2;
        for (const Point offset : {Point{-h, -h}, Point{h, -h}, Point{-h, h}, Point{h, h}}) {
            queue.push(cell(c.centre + offset, h));
        }
    }
    return best.centre;
}

} // namespace bake

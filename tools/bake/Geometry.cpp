/*
 * Plane geometry shared by the baking steps: areas, distances, containment, simplification and
 * clipping. The functions keep no state and work in whatever unit the points use, so a tolerance
 * must be in that same unit. Rings do not repeat their first point, and the ring loops therefore
 * let j trail i, starting at the last point, to include the closing edge. The distance functions
 * all build on nearestOnSegment, and simplifyRing and the clip functions reduce to one shared
 * helper each.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace bake {

void Box::add(Point p) {
    // A new box starts inside out, so the first point added sets both its minimum and its maximum.
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

void Box::add(const Box& b) {
    // Without this check the 1e300 corners of an empty box would stretch this one over the whole
    // plane.
    if (!b.empty()) {
        add(Point{b.minX, b.minY});
        add(Point{b.maxX, b.maxY});
    }
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double length(Point a) {
    return std::hypot(a.x, a.y);
}

// Shoelace formula. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; reversed, it
// gives -1. For an empty ring size() - 1 wraps round, but the loop never runs.
double signedArea(const Ring& ring) {
    double sum = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        sum += cross(ring[j], ring[i]);
    }
    return sum / 2;
}

// Absolute values make the winding of the rings irrelevant. The result holds only if the holes lie
// inside the outer ring and do not overlap.
double area(const Polygon& polygon) {
    double total = std::abs(signedArea(polygon.outer));
    for (const Ring& hole : polygon.holes) {
        total -= std::abs(signedArea(hole));
    }
    return total;
}

Point centroid(const Ring& ring) {
    double a = 0, cx = 0, cy = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const double f = cross(ring[j], ring[i]);
        a += f;
        cx += (ring[j].x + ring[i].x) * f;
        cy += (ring[j].y + ring[i].y) * f;
    }
    // A ring with almost no area would divide by nearly zero, so the middle of its box stands in.
    if (std::abs(a) < 1e-12) {
        return boundsOf(ring).centre();
    }
    // Here a is twice the signed area, so the usual divisor of six areas becomes 3 * a. Its sign
    // cancels that of the sums, so either winding works.
    return {cx / (3 * a), cy / (3 * a)};
}

Box boundsOf(const std::vector<Point>& points) {
    Box box;
    for (const Point p : points) {
        box.add(p);
    }
    return box;
}

Box boundsOf(const Polygon& polygon) {
    return boundsOf(polygon.outer);
}

bool insideRing(Point p, const Ring& ring) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point a = ring[i], b = ring[j];
        // Even-odd test with a ray towards greater x. The strict comparison on both ends counts a
        // vertex at the ray's height for just one of two edges passing through it, and skips level
        // edges, whose division would be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

bool inside(Point p, const Polygon& polygon) {
    if (!insideRing(p, polygon.outer)) {
        return false;
    }
    return std::none_of(polygon.holes.begin(), polygon.holes.end(),
                        [&](const Ring& hole) { return insideRing(p, hole); });
}

Point nearestOnSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double len2 = ab.x * ab.x + ab.y * ab.y;
    // t is the position of p's projection along the segment, and clamping keeps it between the
    // ends. For p (3,4) on (0,0) to (2,0), t is 6 / 4 = 1.5, becomes 1 and gives (2,0). A segment
    // of no length gives a.
    double t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return a + ab * t;
}

double distanceToSegment(Point p, Point a, Point b) {
    return length(p - nearestOnSegment(p, a, b));
}

double distanceToRing(Point p, const Ring& ring) {
    // An empty ring returns this huge value, so it never wins a minimum.
    double best = 1e300;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        best = std::min(best, distanceToSegment(p, ring[j], ring[i]));
    }
    return best;
}

Point nearestOnPolyline(Point p, const Polyline& line) {
    // The line must have at least one point. On equal distances the earlier position is kept.
    Point best = line.front();
    double bestDistance = length(p - best);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point q = nearestOnSegment(p, line[i - 1], line[i]);
        if (length(p - q) < bestDistance) {
            bestDistance = length(p - q);
            best = q;
        }
    }
    return best;
}

double distanceToPolyline(Point p, const Polyline& line) {
    return length(p - nearestOnPolyline(p, line));
}

double signedDistance(Point p, const Polygon& polygon) {
    // Edges of holes are boundary too, so a point within a hole gets the negative distance to the
    // nearest edge.
    double d = distanceToRing(p, polygon.outer);
    for (const Ring& hole : polygon.holes) {
        d = std::min(d, distanceToRing(p, hole));
    }
    return inside(p, polygon) ? d : -d;
}

namespace {

void douglasPeucker(const Polyline& line, std::size_t first, std::size_t last, double tolerance,
                    std::vector<bool>& keep) {
    // Starting below zero means that a span with no points between its ends stops the recursion,
    // given a tolerance of zero or more.
    double worst = -1;
    std::size_t worstIndex = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        // Measured to the segment, not the endless line, so a point that doubles back beyond an
        // end still counts as far away.
        const double d = distanceToSegment(line[i], line[first], line[last]);
        if (d > worst) {
            worst = d;
            worstIndex = i;
        }
    }
    if (worst > tolerance) {
        keep[worstIndex] = true;
        douglasPeucker(line, first, worstIndex, tolerance, keep);
        douglasPeucker(line, worstIndex, last, tolerance, keep);
    }
}

} // namespace

Polyline simplifyLine(const Polyline& line, double tolerance) {
    if (line.size() < 3) {
        return line;
    }
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    douglasPeucker(line, 0, line.size() - 1, tolerance, keep);
    Polyline out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (keep[i]) {
            out.push_back(line[i]);
        }
    }
    return out;
}

Ring simplifyRing(const Ring& ring, double tolerance) {
    if (ring.size() < 4) {
        return ring;
    }
    // Split the ring at its farthest point from the first so both halves are open lines.
    std::size_t far = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        if (length(ring[i] - ring[0]) > length(ring[far] - ring[0])) {
            far = i;
        }
    }
    Polyline first(ring.begin(), ring.begin() + static_cast<long>(far) + 1);
    Polyline second(ring.begin() + static_cast<long>(far), ring.end());
    second.push_back(ring[0]);
    Ring out = simplifyLine(first, tolerance);
    const Polyline rest = simplifyLine(second, tolerance);
    // Both halves contain the far point and ring[0], so the second half's first and last points
    // are left out. If neither half keeps an inner point, just those two points remain, which is
    // the collapsed case callers must expect.
    out.insert(out.end(), rest.begin() + 1, rest.end() - 1);
    return out;
}

namespace {

Ring clipAgainst(const Ring& ring, double cut, bool keepLeft) {
    // A point exactly on the cut belongs to the right side only.
    const auto in = [&](Point p) { return keepLeft ? p.x < cut : p.x >= cut; };
    Ring out;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point a = ring[j], b = ring[i];
        if (in(a) != in(b)) {
            // The ends lie on different sides, so their x values differ and the division is
            // defined. From (0,0) to (4,8) with the cut at 1, t is 0.25 and the new point is
            // (1,2).
            const double t = (cut - a.x) / (b.x - a.x);
            out.push_back({cut, a.y + (b.y - a.y) * t});
        }
        if (in(b)) {
            out.push_back(b);
        }
    }
    return out;
}

} // namespace

Ring clipLeftOf(const Ring& ring, double cut) {
    return clipAgainst(ring, cut, true);
}
Ring clipRightOf(const Ring& ring, double cut) {
    return clipAgainst(ring, cut, false);
}

std::optional<std::vector<Polyline>>
runsBetweenCuts(const Ring& ring, const std::function<bool(Point, Point)>& isCut) {
    const std::size_t n = ring.size();
    const auto cut = [&](std::size_t i) { return isCut(ring[i], ring[(i + 1) % n]); };
    // The walk starts just after a cut edge, so a run that passes the ring's first point is not
    // split there. With four points and only edge 1 cut, it visits 2, 3, 0, 1 and returns one run.
    std::size_t first = 0;
    while (first < n && !cut(first)) {
        ++first;
    }
    if (first == n) {
        return std::nullopt;
    }
    std::vector<Polyline> runs;
    Polyline run;
    // The last step comes back to the edge found first, which is cut, so the final run is always
    // closed.
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (first + k) % n;
        run.push_back(ring[i]);
        if (cut(i)) {
            // Two cut edges in a row leave a single point between them, which is no line and is
            // dropped.
            if (run.size() >= 2) {
                runs.push_back(std::move(run));
            }
            run.clear();
        }
    }
    return runs;
}

} // namespace bake

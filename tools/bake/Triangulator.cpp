#include "Triangulator.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace bake {

namespace {

/// A ring without repeated neighbours, in the wanted orientation.
Ring cleaned(const Ring& ring, bool counterClockwise) {
    Ring out;
    for (const Point p : ring) {
        if (out.empty() || !(out.back() == p)) {
            out.push_back(p);
        }
    }
    while (out.size() > 1 && out.front() == out.back()) {
        out.pop_back();
    }
    if (out.size() >= 3 && (signedArea(out) > 0) != counterClockwise) {
        std::reverse(out.begin(), out.end());
    }
    return out;
}

bool inTriangle(Point p, Point a, Point b, Point c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

/// Joins a clockwise hole into the counter-clockwise ring through a mutually visible pair
/// of vertices found by casting a ray to the right of the hole's rightmost vertex.
void bridgeHole(std::vector<std::uint32_t>& ring, const std::vector<Point>& pts,
                const std::vector<std::uint32_t>& hole) {
    const auto rightmost = std::max_element(hole.begin(), hole.end(), [&](auto a, auto b) {
        return pts[a].x < pts[b].x || (pts[a].x == pts[b].x && pts[a].y < pts[b].y);
    });
    const Point m = pts[*rightmost];
    double nearestX = 1e300;
    std::size_t edge = ring.size();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point a = pts[ring[i]], b = pts[ring[(i + 1) % ring.size()]];
        if ((a.y <= m.y && b.y >= m.y) || (b.y <= m.y && a.y >= m.y)) {
            const double x =
                a.y == b.y ? std::max(a.x, b.x) : a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= m.x && x < nearestX) {
                nearestX = x;
                edge = i;
            }
        }
    }
    std::size_t bridge = 0;
    if (edge == ring.size()) {
        // No edge to the right (a damaged ring): bridge to the nearest vertex instead.
        for (std::size_t i = 1; i < ring.size(); ++i) {
            if (length(pts[ring[i]] - m) < length(pts[ring[bridge]] - m)) {
                bridge = i;
            }
        }
    } else {
        const std::size_t next = (edge + 1) % ring.size();
        bridge = pts[ring[edge]].x > pts[ring[next]].x ? edge : next;
        const Point hit{nearestX, m.y};
        const Point p = pts[ring[bridge]];
        double bestAngle = 1e300;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point q = pts[ring[i]];
            if (i == bridge || q.x < m.x) {
                continue;
            }
            const bool within = p.y > m.y ? inTriangle(q, m, hit, p) : inTriangle(q, m, p, hit);
            if (within) {
                const double angle = std::abs(std::atan2(q.y - m.y, q.x - m.x));
                if (angle < bestAngle) {
                    bestAngle = angle;
                    bridge = i;
                }
            }
        }
    }
    std::vector<std::uint32_t> spliced;
    spliced.reserve(ring.size() + hole.size() + 2);
    spliced.insert(spliced.end(), ring.begin(), ring.begin() + static_cast<long>(bridge) + 1);
    const auto start = rightmost - hole.begin();
    for (std::size_t k = 0; k <= hole.size(); ++k) {
        spliced.push_back(hole[(static_cast<std::size_t>(start) + k) % hole.size()]);
    }
    spliced.insert(spliced.end(), ring.begin() + static_cast<long>(bridge), ring.end());
    ring = std::move(spliced);
}

void clipEars(const std::vector<Point>& pts, const std::vector<std::uint32_t>& ring,
              std::vector<std::uint32_t>& out) {
    std::list<std::uint32_t> loop(ring.begin(), ring.end());
    const auto next = [&](std::list<std::uint32_t>::iterator it) {
        return ++it == loop.end() ? loop.begin() : it;
    };
    const auto prev = [&](std::list<std::uint32_t>::iterator it) {
        return it == loop.begin() ? std::prev(loop.end()) : std::prev(it);
    };
    const auto isEar = [&](std::list<std::uint32_t>::iterator it) {
        const Point a = pts[*prev(it)], b = pts[*it], c = pts[*next(it)];
        if (cross(b - a, c - b) <= 0) {
            return false;
        }
        for (auto j = next(next(it)); j != prev(it); j = next(j)) {
            const Point q = pts[*j];
            if (q == a || q == b || q == c) {
                continue;
            }
            if (cross(pts[*j] - pts[*prev(j)], pts[*next(j)] - pts[*j]) <= 0 &&
                inTriangle(q, a, b, c)) {
                return false;
            }
        }
        return true;
    };
    auto it = loop.begin();
    std::size_t sinceLastEar = 0;
    while (loop.size() > 3) {
        const bool stuck = sinceLastEar > loop.size();
        if (stuck || isEar(it)) {
            const Point a = pts[*prev(it)], b = pts[*it], c = pts[*next(it)];
            if (std::abs(cross(b - a, c - b)) > 0) {
                out.insert(out.end(), {*prev(it), *it, *next(it)});
            }
            const auto before = prev(it);
            loop.erase(it);
            it = before;
            sinceLastEar = 0;
        } else {
            it = next(it);
            ++sinceLastEar;
        }
    }
    if (loop.size() == 3) {
        auto a = loop.begin();
        out.insert(out.end(), {*a, *std::next(a), *std::next(a, 2)});
    }
}

} // namespace

Triangles triangulate(const Polygon& polygon) {
    Triangles result;
    const Ring outer = cleaned(polygon.outer, true);
    if (outer.size() < 3) {
        return result;
    }
    std::vector<std::uint32_t> ring;
    const auto append = [&](const Ring& r) {
        std::vector<std::uint32_t> ids;
        for (const Point p : r) {
            ids.push_back(static_cast<std::uint32_t>(result.points.size()));
            result.points.push_back(p);
        }
        return ids;
    };
    ring = append(outer);
    std::vector<std::vector<std::uint32_t>> holes;
    for (const Ring& hole : polygon.holes) {
        const Ring h = cleaned(hole, false);
        if (h.size() >= 3) {
            holes.push_back(append(h));
        }
    }
    const auto maxX = [&](const std::vector<std::uint32_t>& h) {
        double x = -1e300;
        for (const auto i : h) {
            x = std::max(x, result.points[i].x);
        }
        return x;
    };
    std::sort(holes.begin(), holes.end(),
              [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
    for (const auto& hole : holes) {
        bridgeHole(ring, result.points, hole);
    }
    clipEars(result.points, ring, result.indices);
    return result;
}

} // namespace bake

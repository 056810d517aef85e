// The line stroker on bends that mitres alone would spike out of, or leave gaps at.
#include "Stroke.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using bake::Point;
using bake::Polyline;

// Each case is stroked once and its triangles are checked from two sides. No vertex may lie
// farther from the line than the mitre limit allows, and each grid sample that mustBeCovered
// claims must fall in some triangle. mustBeCovered works from the line alone, so the stroker's own
// choice of joins and ends does not enter the check. Overlapping triangles pass, since the search
// stops at the first hit.
struct Case {
    const char* what;
    Polyline line;
    bool closed;
};

// Gives 2 * teeth + 1 points, the odd ones raised. zigzag(4, 4) runs from (0, 0) to (4, 0) with
// sides that climb 4 over 0.5, so each bend nearly turns back on itself.
Polyline zigzag(int teeth, double height) {
    Polyline line;
    for (int i = 0; i <= 2 * teeth; ++i) {
        line.push_back({i * 0.5, i % 2 ? height : 0});
    }
    return line;
}

// The first point is not repeated at the end: the case's closed flag supplies the last side.
Polyline circle(int sides) {
    Polyline ring;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * std::numbers::pi * i / sides;
        ring.push_back({3 * std::cos(a), 3 * std::sin(a)});
    }
    return ring;
}

// At the two bends past the limit the turn has cosine -0.343, so a full mitre would reach about
// 1.75 half widths.
const Case kCases[] = {
    {"needle-thin island", {{0, 0}, {6, 0.3}, {0, 0.6}}, true},
    {"spit that doubles back", {{0, 0}, {4, 0}, {1, 0}}, false},
    {"sharp zigzag", zigzag(4, 4), false},
    {"bend just past the limit, turning left", {{0, 0}, {3, 0}, {1.97, 2.82}}, false},
    {"bend just past the limit, turning right", {{0, 0}, {3, 0}, {1.97, -2.82}}, false},
    {"square, turning right", {{0, 0}, {0, 3}, {3, 3}, {3, 0}}, true},
    {"gentle circle", circle(24), true},
    {"repeated points", {{0, 0}, {3, 0}, {3, 0}, {3, 3}, {0, 0}}, true},
};

constexpr double kWidth = 0.4, kHalf = kWidth / 2;

double distanceToLine(Point p, const Case& c) {
    return c.closed ? bake::distanceToRing(p, c.line) : bake::distanceToPolyline(p, c.line);
}

/// Whether p lies where every join and end style must draw: beside a segment, level with
/// its interior, or round a bend no farther than the bevel that cuts its outer corner.
bool mustBeCovered(Point p, const Case& c) {
    // 0.18 of the 0.2 half width, so samples right at the stroke's edge are not asked for.
    constexpr double reach = 0.9 * kHalf;
    const std::size_t n = c.line.size(), segments = c.closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const Point a = c.line[s], d = c.line[(s + 1) % n] - a;
        const double len = bake::length(d);
        const double along = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len;
        // The cross product is len times the distance from the segment's line, hence reach * len.
        // A repeated point gives len 0 and along NaN, which fails both comparisons and skips the
        // segment.
        if (along > 0 && along < len && std::abs(bake::cross(d, p - a)) < reach * len) {
            return true;
        }
    }
    // An open line's two end points are no bends and are left out.
    for (std::size_t i = c.closed ? 0 : 1; i < segments; ++i) {
        const Point before = c.line[(i + n - 1) % n], at = c.line[i], after = c.line[(i + 1) % n];
        const Point din = at - before, dout = after - at;
        const double cosTurn =
            (din.x * dout.x + din.y * dout.y) / (bake::length(din) * bake::length(dout));
        // The root is the cosine of half the turn: a right angle asks for 0.18 * 0.707 = 0.127, a
        // full reversal for nothing.
        if (bake::length(p - at) < reach * std::sqrt((1 + cosTurn) / 2)) {
            return true;
        }
    }
    return false;
}

bool inTriangle(Point p, Point a, Point b, Point c) {
    const double d1 = bake::cross(b - a, p - a), d2 = bake::cross(c - b, p - b),
                 d3 = bake::cross(a - c, p - c);
    // Edges count as inside, so a sample on the seam between two triangles is no gap.
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

TEST(Stroke, StaysNearTheLineAndCoversItsWidth) {
    for (const Case& c : kCases) {
        const bake::Triangles t = bake::strokeTriangles(c.line, c.closed, kWidth);
        ASSERT_EQ(t.indices.size() % 3, 0u) << c.what;
        for (const Point p : t.points) {
            EXPECT_LE(distanceToLine(p, c), kHalf * bake::kMitreLimit + 1e-9)
                << c.what << " sticks out at " << p.x << ", " << p.y;
        }
        const auto corner = [&](std::size_t i) { return t.points[t.indices[i]]; };
        const bake::Box box = bake::boundsOf(c.line);
        for (double y = box.minY - kWidth; y < box.maxY + kWidth; y += 0.0371) {
            for (double x = box.minX - kWidth; x < box.maxX + kWidth; x += 0.0413) {
                const Point p{x, y};
                if (!mustBeCovered(p, c)) {
                    continue;
                }
                bool covered = false;
                for (std::size_t i = 0; i < t.indices.size() && !covered; i += 3) {
                    covered = inTriangle(p, corner(i), corner(i + 1), corner(i + 2));
                }
                EXPECT_TRUE(covered) << c.what << " leaves a gap at " << x << ", " << y;
            }
        }
    }
}

TEST(Stroke, TooShortLinesDrawNothing) {
    EXPECT_TRUE(bake::strokeTriangles({{1, 1}}, false, kWidth).indices.empty());
    EXPECT_TRUE(bake::strokeTriangles({{1, 1}, {1, 1}}, true, kWidth).indices.empty());
}

} // namespace

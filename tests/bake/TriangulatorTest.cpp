// The fill triangulator against the even-odd rule on rings that ear clipping gets wrong.
#include "Triangulator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using bake::Point;
using bake::Polygon;
using bake::Ring;

// Each polygon's triangles are held against the even-odd rule twice: their summed area must match
// the worked-out area, and sample points must be covered once inside and not at all outside. The
// sum alone would let an overlap make up for a gap, while samples alone could miss slivers between
// them. Rings leave out the closing point and may turn either way.
struct Case {
    const char* what;
    Polygon polygon;
    double area; // of the even-odd region
};

/// How many rings a point lies inside, modulo 2.
bool evenOddInside(Point p, const Polygon& polygon) {
    // Each hole that holds the point flips the answer. In the island case (5, 5) lies in the outer
    // ring and both holes, so it goes true, false, true and is filled.
    bool in = bake::insideRing(p, polygon.outer);
    for (const Ring& hole : polygon.holes) {
        in = in != bake::insideRing(p, hole);
    }
    return in;
}

bool inTriangle(Point p, Point a, Point b, Point c) {
    const double d1 = bake::cross(b - a, p - a), d2 = bake::cross(c - b, p - b),
                 d3 = bake::cross(a - c, p - c);
    // Strict signs keep points on an edge out, so a zero-area triangle covers nothing. Either
    // winding is accepted.
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// comb(6) is a 13 by 4 block, 52, less the 21 below its jagged lower side: the 31 in the case
// table.
Ring comb(int teeth) {
    // Deep teeth from below: many reflex corners on one side of a monotone stretch.
    Ring ring = {{0, 0}};
    for (int i = 0; i < teeth; ++i) {
        ring.push_back({2.0 * i + 1, 3});
        ring.push_back({2.0 * i + 2, 0.5});
    }
    ring.push_back({2.0 * teeth + 1, 0});
    ring.push_back({2.0 * teeth + 1, 4});
    ring.push_back({0, 4});
    return ring;
}

Ring star() {
    Ring ring;
    for (int i = 0; i < 5; ++i) {
        // Each step turns 144 degrees, so the sides cross and the middle is wound twice. Even-odd
        // leaves that pentagon open, and only the five points count towards the area.
        const double a = std::numbers::pi / 2 + 4 * i * std::numbers::pi / 5;
        ring.push_back({std::cos(a) * 5, std::sin(a) * 5});
    }
    return ring;
}

// Where a hole crosses the outer ring, its part inside is cut out and its part outside is filled:
// the 3 by 2 hole takes 2 from the 16 and adds 4.
const Case kCases[] = {
    {"square with a hole",
     {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{1, 1}, {1, 3}, {3, 3}, {3, 1}}}},
     12},
    {"clockwise outer ring", {{{0, 0}, {0, 2}, {3, 2}, {3, 0}}, {}}, 6},
    {"bow tie crossing itself", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {}}, 2},
    {"ring touching itself at a corner",
     {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, {}},
     2},
    {"zero-area spike and repeated points",
     {{{0, 0}, {4, 0}, {4, 0}, {4, 2}, {7, 2}, {4, 2}, {4, 4}, {2, 4}, {0, 4}}, {}},
     16},
    {"hole touching the outer ring",
     {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{0, 1}, {2, 1}, {2, 3}}}},
     14},
    {"hole crossing the outer ring",
     {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{3, 1}, {6, 1}, {6, 3}, {3, 3}}}},
     16 - 2 + 4},
    {"island in a lake in an island",
     {{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
      {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}},
     100 - 36 + 4},
    {"comb of reflex corners", {comb(6), {}}, 31},
    {"five-pointed star, centre left open", {star(), {}}, 19.391918804168604},
    {"every point on one line", {{{0, 0}, {1, 1}, {2, 2}}, {}}, 0},
};

double triangleArea(Point a, Point b, Point c) {
    return std::abs(bake::cross(b - a, c - a)) / 2;
}

TEST(Triangulator, CoversExactlyTheEvenOddRegion) {
    for (const Case& c : kCases) {
        const bake::Triangles t = bake::triangulate(c.polygon);
        ASSERT_EQ(t.indices.size() % 3, 0u) << c.what;
        double total = 0;
        const auto corner = [&](std::size_t i) { return t.points[t.indices[i]]; };
        for (std::size_t i = 0; i < t.indices.size(); i += 3) {
            // Sizes are added without sign, so a triangle wound the other way cannot cancel an
            // overlap.
            total += triangleArea(corner(i), corner(i + 1), corner(i + 2));
        }
        EXPECT_NEAR(total, c.area, 1e-9) << c.what;
        // Each sample, off every edge, lies in one triangle when inside and in none outside.
        const bake::Box box = bake::boundsOf(c.polygon);
        // The grid starts below and left of the box and may run past its far sides, so triangles
        // that stray outside are caught too.
        for (double y = box.minY - 0.3183; y < box.maxY + 0.5; y += 0.2371) {
            for (double x = box.minX - 0.2718; x < box.maxX + 0.5; x += 0.1913) {
                int covering = 0;
                for (std::size_t i = 0; i < t.indices.size(); i += 3) {
                    // Counting rather than stopping at the first hit makes an overlap show as 2.
                    covering += inTriangle({x, y}, corner(i), corner(i + 1), corner(i + 2));
                }
                EXPECT_EQ(covering, evenOddInside({x, y}, c.polygon) ? 1 : 0)
                    << c.what << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace

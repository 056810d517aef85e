// Coasts on the whole-world map: edges where the seam, the antimeridian or the pole cut the
// land are left unstroked, and the rest of the coast is kept.
#include "MapPlane.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using bake::Point;
using bake::Ring;

struct Case {
    const char* what;
    Ring degrees;
    std::vector<double> coastLengths; // per outline, in Miller-plane degrees
    bool closed;
};

double millerY(double lat) {
    return bake::toMillerPlane({0, lat}).y;
}

const Case kCases[] = {
    {"island away from every cut",
     {{10, 40}, {20, 40}, {20, 45}, {10, 45}},
     {20 + 2 * (millerY(45) - millerY(40))},
     true},
    // The seam lies at 169 degrees west; each side keeps its own three coast edges.
    {"island across the seam",
     {{-175, 60}, {-160, 60}, {-160, 65}, {-175, 65}},
     {9 + 9 + millerY(65) - millerY(60), 6 + 6 + millerY(65) - millerY(60)},
     false},
    {"land Natural Earth split at the antimeridian",
     {{170, 65}, {180, 65}, {180, 70}, {170, 70}},
     {10 + 10 + millerY(70) - millerY(65)},
     false},
    // The seam cuts 11 degrees off its west end.
    {"land closed at the pole, round the world",
     {{-180, -70},
      {-90, -70},
      {0, -70},
      {90, -70},
      {180, -70},
      {180, -89.999},
      {0, -89.999},
      {-180, -89.999}},
     {360 - 11, 11},
     false},
};

TEST(MapPlane, OutlinesLeaveOutCutEdges) {
    const bake::MapFrame frame{0, bake::kMapScale, 0, bake::kMapScale}; // picture = Miller
    const bake::MapPlane plane(frame, 1e-9);
    const Point origin = bake::worldToPicture({0, 0});
    for (const Case& c : kCases) {
        const std::vector<bake::Outline> outlines = plane.outlines(c.degrees);
        ASSERT_EQ(outlines.size(), c.coastLengths.size()) << c.what;
        std::vector<double> lengths;
        for (const bake::Outline& o : outlines) {
            EXPECT_EQ(o.closed, c.closed) << c.what;
            double length = 0;
            const std::size_t n = o.points.size();
            for (std::size_t i = 0; i + 1 < n + (o.closed ? 1 : 0); ++i) {
                length += bake::length(o.points[(i + 1) % n] - o.points[i]);
            }
            lengths.push_back(length);
            for (const Point p : o.points) {
                const Point miller = p - origin;
                EXPECT_GT(miller.y, millerY(-89.99)) << c.what << " reaches the pole";
            }
        }
        std::sort(lengths.begin(), lengths.end());
        std::vector<double> expected = c.coastLengths;
        std::sort(expected.begin(), expected.end());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(lengths[i], expected[i], 1e-6) << c.what;
        }
    }
}

} // namespace

// Marks of summits that nearly coincide move apart; lone summits keep theirs on the summit.
#include "SummitMarks.h"

#include <gtest/gtest.h>

namespace {

using bake::Point;

// Each case lists a close pair first and a lone summit third, and the checks rely on that order.
// Offsets come back one for each summit, in the same order, and a mark stands at summit plus
// offset. The second test looks at the outlines of the marks themselves.
TEST(SummitMarks, NearSummitsEndOneSpacingApartAndLoneOnesStay) {
    constexpr double kSpacing = 0.2;
    struct Case {
        const char* what;
        std::vector<Point> summits;
    };
    // The pairs start 0.061, 0.1 and 0 apart. The last gives no direction to part along, yet must
    // end 0.2 apart too.
    const Case cases[] = {
        {"side by side", {{0, 0}, {0.06, 0.01}, {5, 5}}},
        {"one above the other", {{1, 1}, {1, 1.1}, {-4, 0}}},
        {"on the same point", {{2, 2}, {2, 2}, {9, 9}}},
    };
    for (const Case& c : cases) {
        const std::vector<Point> offsets = bake::summitMarkOffsets(c.summits, kSpacing);
        ASSERT_EQ(offsets.size(), c.summits.size());
        const Point a = c.summits[0] + offsets[0], b = c.summits[1] + offsets[1];
        EXPECT_NEAR(bake::length(a - b), kSpacing, 1e-9) << c.what;
        EXPECT_EQ(offsets[2], (Point{0, 0})) << c.what;
    }
}

TEST(SummitMarks, EveryPeakHasAProfileOfItsOwnHeight) {
    const bake::Ring fuji = bake::summitSilhouette("Mount Fuji", 1);
    const bake::Ring matterhorn = bake::summitSilhouette("Matterhorn", 1);
    EXPECT_NE(fuji, matterhorn);
    // The third name is no peak's, and must still give a ring that meets the same limits.
    for (const bake::Ring& ring : {fuji, matterhorn, bake::summitSilhouette("Anywhere", 1)}) {
        ASSERT_GE(ring.size(), 3u);
        const bake::Box box = bake::boundsOf(ring);
        EXPECT_DOUBLE_EQ(box.minY, 0) << "a mark stands on its foot";
        EXPECT_LE(box.maxY, 1);
        EXPECT_GT(box.maxY, 0.7);
    }
}

} // namespace

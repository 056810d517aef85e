// A river's parts joined into one course: short gaps get a link from the nearest end, wide
// ones and parts that already meet are left as they are.
#include "RiverCourse.h"

#include <gtest/gtest.h>

namespace {

using bake::Point;
using bake::Polyline;

struct Case {
    const char* what;
    std::vector<Polyline> lines;
    std::vector<Polyline> links; // what is added
};

const Case kCases[] = {
    {"a break where a lake has no centre line",
     {{{0, 0}, {2, 0}, {4, 0}}, {{4.3, 0}, {6, 1}}},
     {{{4.3, 0}, {4, 0}}}},
    {"a distributary short of the main stream, linked to its nearest point",
     {{{0, 0}, {4, 0}, {8, 0}}, {{3, 0.4}, {3, 2}}},
     {{{3, 0.4}, {3, 0}}}},
    {"a tributary that meets the stream mid-way", {{{0, 0}, {4, 0}}, {{2, 0}, {2, 3}}}, {}},
    {"a gap too wide to be a break", {{{0, 0}, {4, 0}}, {{5, 0}, {7, 0}}}, {}},
    {"two breaks, the nearer linked first",
     {{{0, 0}, {4, 0}, {9, 0}}, {{9.2, 0}, {10, 0}}, {{10.4, 0}, {12, 0}}},
     {{{9.2, 0}, {9, 0}}, {{10.4, 0}, {10, 0}}}},
};

TEST(RiverCourse, JoinsBreaksAndLeavesTheRest) {
    for (const Case& c : kCases) {
        std::vector<Polyline> expected = c.lines;
        expected.insert(expected.end(), c.links.begin(), c.links.end());
        EXPECT_EQ(bake::joinedCourse(c.lines, 0.5), expected) << c.what;
    }
}

} // namespace

// Strokes whose width lives in their vertices' screen offsets: they lie on their line, and
// widen to the asked width, or fade out on the outside of a ring, whichever way it turns.
#include "MeshBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using bake::Point;

constexpr double kSteps = render::kOffsetStepsPerLineUnit;

double offsetLength(const render::Vertex& v) {
    return std::hypot(v.offsetX, v.offsetY) / kSteps;
}

TEST(FineStroke, LiesOnItsLineAndWidensOnTheScreenOnly) {
    bake::MeshBuilder mesh;
    const bake::Polyline line = {{0, 0}, {1, 0}, {2, 0}};
    mesh.fineStroke(line, false, [](std::size_t i) { return 1.0 + i; }, {10, 20, 30});
    const auto picture = mesh.build("line", {});
    ASSERT_FALSE(picture.mesh.indices.empty());
    for (const render::Vertex& v : picture.mesh.vertices) {
        EXPECT_EQ(v.y, 0) << "a fine stroke's vertices stay on its line";
        // Half the width asked for at that point of the line, to one side or the other.
        const double half = (1.0 + v.x) / 2;
        EXPECT_NEAR(offsetLength(v), half, 0.5 / kSteps) << "at x " << v.x;
        EXPECT_EQ(v.offsetX, 0);
    }
}

TEST(FineStroke, TooWideForItsOffsetsIsRefused) {
    bake::MeshBuilder mesh;
    EXPECT_THROW(mesh.fineStroke({{0, 0}, {1, 0}}, false, 40.0, {0, 0, 0}), std::runtime_error);
}

TEST(FineStroke, SoftEdgeFadesOnTheOutsideWhicheverWayTheRingTurns) {
    const bake::Ring counterClockwise = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const bake::Ring clockwise(counterClockwise.rbegin(), counterClockwise.rend());
    // A counter-clockwise ring has its inside on the left, a clockwise one on the right.
    const std::pair<bake::Ring, bool> cases[] = {{counterClockwise, false}, {clockwise, true}};
    for (const auto& [ring, outsideOnLeft] : cases) {
        bake::MeshBuilder mesh;
        mesh.softEdge(ring, true, outsideOnLeft, 5, {40, 80, 160, 100});
        const auto picture = mesh.build("soft", {});
        ASSERT_FALSE(picture.mesh.vertices.empty());
        for (const render::Vertex& v : picture.mesh.vertices) {
            const Point outward{v.x - 1, v.y - 1}; // from the square's centre
            const double along = outward.x * v.offsetX + outward.y * v.offsetY;
            if (v.a == 0) {
                EXPECT_GT(along, 0) << "a clear vertex lies inside the ring";
                EXPECT_GE(offsetLength(v), 5 - 0.5 / kSteps);
            } else {
                EXPECT_EQ(v.a, 100);
                EXPECT_EQ(offsetLength(v), 0) << "the fill's own colour stays on the ring";
            }
        }
    }
}

} // namespace

// The catalogue's target points against the fixed coordinates and the baked pictures.
#include "AssetFiles.h"
#include "GivenPoints.h"
#include "content/AreaCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// The world point that becomes (0, 0) in a whole-world picture.
constexpr engine::Vec2 kMapOrigin{572, 192};
// World units per picture unit; the tests divide by it to enter a picture and multiply by it to
// express picture distances in world units.
constexpr float kMapScale = 50;

// Shifts by the origin first, then scales: (840.5, 367) becomes (268.5, 175) and then (5.37, 3.5).
engine::Vec2 toPicture(engine::Vec2 world) {
    return (world - kMapOrigin) * (1 / kMapScale);
}

/// Areas drawn as lines (rivers, canals) and as summit marks; every other area is a region.
bool isLine(int mode, int index) {
    return (mode == 3 && index != 14) || (mode == 2 && (index == 8 || index == 22 || index == 23));
}
bool isSummit(int mode, int index) {
    return mode == 6 && index >= 10;
}

/// Whether the catalogue fixes a coordinate of this area (its first points or a bound).
bool isGiven(int mode, int index) {
    const bake::ModeAnchors& t = bake::kModeAnchors[static_cast<std::size_t>(mode)];
    return index < 3 || index == t.leastX.index || index == t.greatestX.index ||
           index == t.leastY.index || index == t.greatestY.index;
}

// Even-odd test: each edge crossed by a ray from p towards greater x flips the answer, so the
// ring's winding does not matter.
bool insidePolygon(engine::Vec2 p, const std::vector<engine::Vec2>& ring) {
    bool in = false;
    // j trails i and starts at the last point, which closes the ring. For an empty ring j wraps
    // around, but the loop body does not run and the result is false.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        // Comparing both ends with the same strict test counts a corner at p's height once and
        // skips horizontal edges, which also keeps the division below from dividing by zero.
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x <
                (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x) {
            in = !in;
        }
    }
    return in;
}

float segmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // The projection of p on the line, clamped to the segment: for a (0, 0), b (4, 0) and p (6,
    // 1), t is 24 / 16, cut to 1, so the distance is taken to b. A segment of no length uses a.
    const float t =
        len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
    return engine::distance(p, a + ab * t);
}

float distanceToOutline(engine::Vec2 p, const std::vector<engine::Vec2>& ring) {
    if (insidePolygon(p, ring)) {
        return 0;
    }
    // An empty ring keeps this huge value, so a picture without an outline fails the distance
    // checks instead of passing them.
    float best = 1e30f;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        best = std::min(best, segmentDistance(p, ring[j], ring[i]));
    }
    return best;
}

/// Distance from p to the nearest triangle of a mesh (0 when inside one).
float distanceToMesh(engine::Vec2 p, const render::VectorMesh& mesh) {
    float best = 1e30f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // Only x and y are taken, not the screen offsets, so a stroke whose width lies in its
        // offsets is measured to its centre line.
        std::vector<engine::Vec2> tri;
        for (std::size_t k = 0; k < 3; ++k) {
            const render::Vertex& v = mesh.vertices[mesh.indices[i + k]];
            tri.push_back({v.x, v.y});
        }
        best = std::min(best, distanceToOutline(p, tri));
    }
    return best;
}

// The baker fixes these coordinates (its own table); the catalogue must carry them exactly.
TEST(TargetPoints, GivenPointsAndBoundsHoldExactly) {
    const auto f = [](double v) { return static_cast<float>(v); };
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const bake::ModeAnchors& t = bake::kModeAnchors[static_cast<std::size_t>(mode)];
        for (std::size_t i = 0; i < t.firstPoints.size(); ++i) {
            EXPECT_EQ(content::areaPoint(mode, static_cast<int>(i)),
                      (engine::Vec2{f(t.firstPoints[i][0]), f(t.firstPoints[i][1])}))
                << mode << "/" << i;
        }
        EXPECT_EQ(content::areaPoint(mode, t.leastX.index).x, f(t.leastX.value)) << mode;
        EXPECT_EQ(content::areaPoint(mode, t.greatestX.index).x, f(t.greatestX.value)) << mode;
        EXPECT_EQ(content::areaPoint(mode, t.leastY.index).y, f(t.leastY.value)) << mode;
        EXPECT_EQ(content::areaPoint(mode, t.greatestY.index).y, f(t.greatestY.value)) << mode;
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const engine::Vec2 p = content::areaPoint(mode, i);
            EXPECT_TRUE(p.x >= f(t.leastX.value) && p.x <= f(t.greatestX.value) &&
                        p.y >= f(t.leastY.value) && p.y <= f(t.greatestY.value))
                << mode << "/" << i << " lies outside its mode's bounds";
            EXPECT_EQ(p.x, std::round(p.x * 10) / 10) << mode << "/" << i;
            EXPECT_EQ(p.y, std::round(p.y * 10) / 10) << mode << "/" << i;
        }
    }
}

TEST(TargetPoints, WholeWorldPicturesCoverEveryPoint) {
    for (const std::string key : {"map_red", "hint_world"}) {
        const engine::VectorPictureData picture = assets_test::vectorPicture(key);
        for (int mode = 0; mode < content::kModeCount; ++mode) {
            for (int i = 0; i < content::areaCount(mode); ++i) {
                // With the bounds from the tables, the pictures must reach at least from x -9.024
                // to 10.216 and from y -5.664 to 5.178. This checks the picture's box, not its
                // shapes.
                const engine::Vec2 p = toPicture(content::areaPoint(mode, i));
                EXPECT_TRUE(p.x >= picture.minX && p.x <= picture.maxX && p.y >= picture.minY &&
                            p.y <= picture.maxY)
                    << key << " misses " << mode << "/" << i;
            }
        }
    }
}

// Given points that lie farther than the snap distance from their areas on any Miller map
// (the catalogue's own map differs there); each is held to the distance the fit reaches.
const std::map<std::pair<int, int>, float> kFarGivenPoints = {
    {{4, 5}, 21},
    {{5, 16}, 21},
    {{6, 1}, 39},
    {{7, 10}, 22},
};

/// Whether a mode that repeats the area (mode 1 repeats mode 0 countries) fixes a coordinate
/// of it under its own index there.
bool givenWhereRepeated(content::AreaKey area) {
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        // The area's own mode is skipped because the caller already asks isGiven about it.
        if (mode == area.mode || content::modeInfo(mode).areasOf != area.mode) {
            continue;
        }
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const content::AreaKey base = content::baseArea(mode, i);
            // A repeating mode may number the area differently, so the match is made on the base
            // key while isGiven gets the index i of the repeating mode.
            if (base.mode == area.mode && base.index == area.index && isGiven(mode, i)) {
                return true;
            }
        }
    }
    return false;
}

TEST(TargetPoints, EveryPointLiesOnItsOwnPicture) {
    constexpr float kSnapDistance = 15, kRiverDistance = 5;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const engine::VectorPictureData picture =
                assets_test::vectorPicture(std::to_string(mode) + "/" + std::to_string(i));
            const content::AreaKey base = content::baseArea(mode, i);
            // A coordinate fixed under any of the area's indices may pull the point off its shape,
            // so all three routes are asked.
            const bool given =
                isGiven(mode, i) || isGiven(base.mode, base.index) || givenWhereRepeated(base);
            const auto far = kFarGivenPoints.find({base.mode, base.index});
            // A listed far point takes its own limit, another given point 15, and a point that is
            // not given must lie on its area.
            const float allowed = far != kFarGivenPoints.end() ? far->second
                                  : given                      ? kSnapDistance
                                                               : 0;
            // The pivot is the target point; distances are in world units.
            const engine::Vec2 pivot{0, 0};
            // Summits ignore the allowance: even a given one must have the pivot inside its
            // outline or on it.
            if (isSummit(mode, i)) {
                EXPECT_EQ(distanceToOutline(pivot, picture.outline), 0) << mode << "/" << i;
            } else if (isLine(mode, i)) {
                // Lines are measured against their triangles, with 5 world units (0.1 in the
                // picture) as the least allowance; a given line keeps its 15.
                EXPECT_LE(distanceToMesh(pivot, picture.mesh) * kMapScale,
                          std::max(allowed, kRiverDistance))
                    << mode << "/" << i;
            } else {
                EXPECT_LE(distanceToOutline(pivot, picture.outline) * kMapScale, allowed)
                    << mode << "/" << i;
            }
        }
    }
}

} // namespace

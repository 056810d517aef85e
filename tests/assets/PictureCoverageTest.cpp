// What the baked pictures show at known places. A fill that goes wrong shows as triangles
// sweeping over land or as gaps in the water, so the oceans' pieces and the map are probed at
// places whose world position the fitted map fixes (world units, map at its reset layout).
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Vec2 kMapOrigin{572, 192};
constexpr float kMapScale = 50;
// 360 degrees of longitude: parts of a piece may lie a full turn beyond the map's seam.
constexpr float kTurn = 1028.5f;

struct Place {
    const char* name;
    engine::Vec2 world;
};

constexpr Place kCentralAfrica{"central Africa", {605.1f, 135.1f}};
constexpr Place kSahara{"Sahara", {590.8f, 195}};
constexpr Place kAustralia{"Australia", {930.8f, 29.8f}};
constexpr Place kAmazonia{"Amazonia", {376.5f, 83.3f}};
constexpr Place kMadagascar{"Madagascar", {681.6f, 49.8f}};
constexpr Place kSouthAfrica{"South Africa", {616.5f, 11.2f}};
constexpr Place kWesternAustralia{"Western Australia", {893.6f, 26.1f}};
constexpr Place kPatagonia{"Patagonia", {350.8f, -53}};
constexpr Place kAltiplano{"Altiplano", {359.4f, 37.1f}};
constexpr Place kSiberia{"Siberia", {833.6f, 381.4f}};
constexpr Place kSargassoSea{"Sargasso Sea", {376.5f, 217.1f}};
constexpr Place kMidAtlantic{"mid-Atlantic", {462.2f, 117.9f}};
constexpr Place kNorthPacific{"North Pacific", {119.4f, 224.6f}};
constexpr Place kSouthPacific{"South Pacific", {148, 48}};
constexpr Place kIndianOcean{"Indian Ocean", {776.5f, 48}};
constexpr Place kTasmanSea{"Tasman Sea", {1005, -27.9f}};
constexpr Place kSouthernOcean{"Southern Ocean", {547.9f, -118.7f}};

constexpr Place kLand[] = {kCentralAfrica,    kSahara,   kSouthAfrica, kMadagascar, kAustralia,
                           kWesternAustralia, kAmazonia, kPatagonia,   kAltiplano,  kSiberia};

bool inTriangle(engine::Vec2 p, const render::Vertex& a, const render::Vertex& b,
                const render::Vertex& c) {
    const auto side = [&](const render::Vertex& u, const render::Vertex& v) {
        return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    // Fine strokes lie on their centre lines and only get their width on the screen: in
    // picture units their triangles have no area and cover nothing.
    if ((b.x - a.x) * (c.y - a.y) == (b.y - a.y) * (c.x - a.x)) {
        return false;
    }
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

bool sameColour(const render::Vertex& a, const render::Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

/// The last-drawn triangle under a picture point, as its first corner, among those of one
/// colour or of any; null when none.
const render::Vertex* topmostAt(engine::Vec2 p, const render::VectorMesh& mesh,
                                const render::Vertex* colour = nullptr) {
    const render::Vertex* top = nullptr;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& v = mesh.vertices;
        const render::Vertex& first = v[mesh.indices[i]];
        if ((colour == nullptr || sameColour(first, *colour)) &&
            inTriangle(p, first, v[mesh.indices[i + 1]], v[mesh.indices[i + 2]])) {
            top = &first;
        }
    }
    return top;
}

TEST(PictureCoverage, OceanPiecesCoverTheirWaterAndNoLand) {
    struct Ocean {
        int index;
        std::vector<Place> water;
    };
    const Ocean oceans[] = {
        {0, {kNorthPacific, kSouthPacific}},
        {1, {kSargassoSea, kMidAtlantic}},
        {2, {kIndianOcean}},
        {24, {kSouthernOcean}},
    };
    for (const Ocean& ocean : oceans) {
        const engine::VectorPictureData piece =
            assets_test::vectorPicture("2/" + std::to_string(ocean.index));
        // Drawn at its target point with the map's scale, a piece lies over its own water.
        const engine::Vec2 target = content::areaPoint(2, ocean.index);
        const auto at = [&](engine::Vec2 world) { return (world - target) * (1 / kMapScale); };
        // The fill comes first; the edge line on top may lie half over the coast.
        ASSERT_FALSE(piece.mesh.indices.empty());
        const render::Vertex* fill = &piece.mesh.vertices[piece.mesh.indices[0]];
        for (const Place& water : ocean.water) {
            EXPECT_NE(topmostAt(at(water.world), piece.mesh, fill), nullptr)
                << "2/" << ocean.index << " leaves out " << water.name;
        }
        // Every country's own point lies on land.
        for (int country = 0; country < content::areaCount(0); ++country) {
            for (const float shift : {-kTurn, 0.0f, kTurn}) {
                const engine::Vec2 land = content::areaPoint(0, country) + engine::Vec2{shift, 0};
                EXPECT_EQ(topmostAt(at(land), piece.mesh, fill), nullptr)
                    << "2/" << ocean.index << " covers "
                    << content::areaName(0, country, content::Language::English);
            }
        }
    }
}

TEST(PictureCoverage, MapShowsTheSeaAtSeaAndLandOnLand) {
    const engine::VectorPictureData map = assets_test::vectorPicture("map_red");
    ASSERT_FALSE(map.mesh.indices.empty());
    // The sea is the first fill, under every country.
    const render::Vertex sea = map.mesh.vertices[map.mesh.indices[0]];
    const auto isSea = [&](const Place& place) {
        const render::Vertex* top =
            topmostAt((place.world - kMapOrigin) * (1 / kMapScale), map.mesh);
        return top != nullptr && sameColour(*top, sea);
    };
    for (const Place& place : {kMidAtlantic, kNorthPacific, kSouthPacific, kIndianOcean, kTasmanSea,
                               kSouthernOcean, kSargassoSea}) {
        EXPECT_TRUE(isSea(place)) << place.name;
    }
    for (const Place& place : kLand) {
        EXPECT_FALSE(isSea(place)) << place.name;
    }
}

} // namespace

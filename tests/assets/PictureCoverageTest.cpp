// What the baked pictures show at known places. A fill that goes wrong shows as triangles
// sweeping over land or as gaps in the water, so the oceans' pieces and the map are probed at
// places whose world position the fitted map fixes (world units, map at its reset layout).
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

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

/// The first fill of a piece drawn at its target, under a world point, at a level of it.
bool pieceCovers(int mode, int index, engine::Vec2 world, const std::string& level = "file") {
    const engine::VectorPictureData piece =
        assets_test::vectorPicture(std::to_string(mode) + "/" + std::to_string(index), level);
    if (piece.mesh.indices.empty()) {
        return false;
    }
    const render::Vertex* fill = &piece.mesh.vertices[piece.mesh.indices[0]];
    const engine::Vec2 at = (world - content::areaPoint(mode, index)) * (1 / kMapScale);
    return topmostAt(at, piece.mesh, fill) != nullptr;
}

// Regions that were once drawn from fragments of themselves, probed where they had gaps; and
// neighbours that must not lie over each other.
TEST(PictureCoverage, PiecesCoverTheirWholeRegion) {
    struct Probe {
        int mode, index;
        Place place;
        bool covered;
    };
    const Probe probes[] = {
        {5, 17, {"Orlando", {315.4f, 219.1f}}, true},
        {5, 10, {"Sofia", {614.5f, 274.8f}}, true},
        {5, 10, {"Edirne", {623.8f, 270.6f}}, true},
        {5, 10, {"Skopje", {609.1f, 271.9f}}, true},
        {5, 8, {"Hargeisa", {673.8f, 151.0f}}, true},
        {5, 19, {"Merida", {291.9f, 191.3f}}, true},
        {5, 3, {"Kamchatka's spine", {1000.7f, 332.1f}}, true},
        {7, 2, {"Sossusvlei", {591.6f, 30.8f}}, true},
        {7, 12, {"the Atacama at 23.5 south", {348.2f, 35.3f}}, true},
        {7, 14, {"the Mojave", {216.5f, 244.5f}}, false},
        {2, 9, {"Alboran Sea", {537.9f, 247.7f}}, true},
        {2, 9, {"Ligurian Sea", {573.6f, 279.0f}}, true},
        {2, 9, {"Sea of Crete", {619.3f, 247.7f}}, true},
        {2, 14, {"Sea of Azov", {652.2f, 288.8f}}, true},
        {0, 13, {"Bali", {877.0f, 88.8f}}, true},
        {0, 13, {"Lombok", {880.2f, 88.1f}}, true},
        {0, 13, {"Buru", {909.6f, 106.1f}}, true},
        // Far-off parts a player knows as the country's, the Aleutians beyond the seam.
        {0, 3, {"Hawaii", {103.6f, 186.6f}}, true},
        {0, 3, {"Attu", {1041.9f, 319.6f}}, true},
        {0, 0, {"Kaliningrad", {609.7f, 328.6f}}, true},
        {0, 0, {"Franz Josef Land", {689.5f, 485.2f}}, true},
        {0, 50, {"Tenerife", {500.5f, 217.8f}}, true},
        {0, 109, {"Madeira", {499.5f, 235.0f}}, true},
        {0, 109, {"Sao Miguel", {475.3f, 254.7f}}, true},
        {0, 74, {"the Chatham Islands", {1072.1f, -44.6f}}, true},
    };
    // The coarse level, which a slow line shows first, leaves none of them out either.
    const nlohmann::json& pictures = assets_test::manifest().at("pictures");
    for (const Probe& p : probes) {
        const std::string key = std::to_string(p.mode) + "/" + std::to_string(p.index);
        for (const std::string level : {"file", "coarse"}) {
            if (pictures.at(key).contains(level)) {
                EXPECT_EQ(pieceCovers(p.mode, p.index, p.place.world, level), p.covered)
                    << key << " (" << level << ")" << (p.covered ? " leaves out " : " covers ")
                    << p.place.name;
            }
        }
    }
}

/// What a piece fills, in picture units: the area of its triangles and their bounds. Fine
/// strokes and rings get their width only on the screen, so they count for nothing here.
struct Filled {
    float area = 0;
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
};

Filled filledBy(const render::VectorMesh& mesh) {
    Filled f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const render::Vertex& a = mesh.vertices[mesh.indices[i]];
        const render::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const render::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (twice == 0) {
            continue;
        }
        f.area += std::abs(twice) / 2;
        for (const render::Vertex* v : {&a, &b, &c}) {
            f.low = {std::min(f.low.x, v->x), std::min(f.low.y, v->y)};
            f.high = {std::max(f.high.x, v->x), std::max(f.high.y, v->y)};
        }
    }
    return f;
}

// A coarse level stands in for its piece on the map until the full detail arrives: over the
// same bounds, so that nothing moves when it is taken, and filling alike but for a band about
// a device pixel wide round the piece at the map's start zoom on a phone (0.01 picture units),
// where its coasts were simplified and its smallest islands left out.
TEST(PictureCoverage, CoarseLevelsShareTheirPiecesBoundsAndFillAlike) {
    constexpr float kBand = 0.01f;
    int pieces = 0;
    for (const auto& [key, entry] : assets_test::manifest().at("pictures").items()) {
        if (!entry.contains("coarse")) {
            continue;
        }
        const engine::VectorPictureData full = assets_test::vectorPicture(key);
        const engine::VectorPictureData coarse = assets_test::vectorPicture(key, "coarse");
        EXPECT_EQ(std::tie(full.minX, full.minY, full.maxX, full.maxY),
                  std::tie(coarse.minX, coarse.minY, coarse.maxX, coarse.maxY))
            << key;
        // The world pictures' coarse levels are the coasts at a glance.
        if (key.find('/') != std::string::npos) {
            ++pieces;
            const float around = 2 * (full.maxX - full.minX + full.maxY - full.minY);
            EXPECT_LE(std::abs(filledBy(coarse.mesh).area - filledBy(full.mesh).area),
                      around * kBand)
                << key;
        }
    }
    EXPECT_GT(pieces, content::areaCount(0)) << "most pieces have a coarse level";
}

// Tiny areas are drawn at their true size, never inflated past their neighbours (the game
// rings them).
TEST(PictureCoverage, TinyAreasKeepTheirTrueSize) {
    struct Tiny {
        int mode, index;
        const char* name;
        float longestSide; // world units, at most
    };
    const Tiny tiny[] = {
        {4, 9, "the Dead Sea", 3},
        {4, 16, "Lake Nicaragua", 4.5f},
        {0, 114, "Singapore", 2},
        {4, 15, "Qinghai Lake", 4},
    };
    for (const Tiny& t : tiny) {
        const Filled filled = filledBy(
            assets_test::vectorPicture(std::to_string(t.mode) + "/" + std::to_string(t.index))
                .mesh);
        EXPECT_LE(std::max(filled.high.x - filled.low.x, filled.high.y - filled.low.y) * kMapScale,
                  t.longestSide)
            << t.name;
    }
    const float nicaragua = filledBy(assets_test::vectorPicture("4/16").mesh).area;
    const float victoria = filledBy(assets_test::vectorPicture("4/10").mesh).area;
    EXPECT_LT(nicaragua, 0.25f * victoria) << "Lake Nicaragua is an eighth of Lake Victoria";
}

// A piece the seam parts lies at both edges of the map, as the map shows it; its card shows it
// whole, under the piece's own name.
TEST(PictureCoverage, CardsShowPiecesPartedByTheSeamWhole) {
    const int parted[][2] = {{2, 6}, {0, 3}, {1, 3}, {2, 0}};
    for (const auto [mode, index] : parted) {
        const std::string key = std::to_string(mode) + "/" + std::to_string(index);
        const engine::VectorPictureData piece = assets_test::vectorPicture(key);
        const engine::VectorPictureData card = assets_test::vectorPicture(key + "c");
        EXPECT_LT(card.maxX - card.minX, 0.75f * (piece.maxX - piece.minX)) << key;
        EXPECT_EQ(assets_test::manifest()["pictures"][key + "c"].value("name", card.name),
                  std::to_string(index))
            << key;
    }
}

TEST(PictureCoverage, PiecesStayWithinTheMap) {
    const engine::VectorPictureData map = assets_test::vectorPicture("map_red");
    // An edge line may stand half its width over the frame.
    constexpr float kEdge = 0.5f;
    const engine::Vec2 low = kMapOrigin + engine::Vec2{map.minX, map.minY} * kMapScale;
    const engine::Vec2 high = kMapOrigin + engine::Vec2{map.maxX, map.maxY} * kMapScale;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const engine::VectorPictureData piece =
                assets_test::vectorPicture(std::to_string(mode) + "/" + std::to_string(i));
            const engine::Vec2 target = content::areaPoint(mode, i);
            const engine::Vec2 a = target + engine::Vec2{piece.minX, piece.minY} * kMapScale;
            const engine::Vec2 b = target + engine::Vec2{piece.maxX, piece.maxY} * kMapScale;
            EXPECT_TRUE(a.x >= low.x - kEdge && a.y >= low.y - kEdge && b.x <= high.x + kEdge &&
                        b.y <= high.y + kEdge)
                << mode << "/" << i << " " << content::areaName(mode, i, content::Language::English)
                << " spans (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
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

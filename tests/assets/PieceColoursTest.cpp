// The pieces' colours as baked: a finished country map reads as a political map in the
// map's own scheme, not one flat colour.
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

struct Hsv {
    double hue, saturation, value; // degrees, 0 to 1, 0 to 1
};

Hsv hsvOf(const render::Vertex& v) {
    const double r = v.r / 255.0, g = v.g / 255.0, b = v.b / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), range = high - low;
    double hue = 0;
    if (range > 0) {
        hue = high == r   ? std::fmod((g - b) / range + 6, 6)
              : high == g ? (b - r) / range + 2
                          : (r - g) / range + 4;
    }
    return {hue * 60, high > 0 ? range / high : 0, high};
}

double hueDistance(double a, double b) {
    const double d = std::abs(a - b);
    return std::min(d, 360 - d);
}

TEST(PieceColours, CountriesTakeTheMapsOwnColoursALittleStronger) {
    const engine::VectorPictureData map = assets_test::vectorPicture("map_red");
    std::vector<Hsv> mapColours;
    for (const render::Vertex& v : map.mesh.vertices) {
        if (v.offsetX == 0 && v.offsetY == 0) {
            mapColours.push_back(hsvOf(v));
        }
    }
    std::set<std::tuple<int, int, int>> fills;
    for (int i = 0; i < content::areaCount(0); ++i) {
        const engine::VectorPictureData piece =
            assets_test::vectorPicture("0/" + std::to_string(i));
        ASSERT_FALSE(piece.mesh.indices.empty());
        const render::Vertex& fill = piece.mesh.vertices[piece.mesh.indices[0]];
        fills.insert({fill.r, fill.g, fill.b});
        const Hsv own = hsvOf(fill);
        const auto nearest =
            std::min_element(mapColours.begin(), mapColours.end(), [&](const Hsv& a, const Hsv& b) {
                return hueDistance(a.hue, own.hue) < hueDistance(b.hue, own.hue);
            });
        ASSERT_NE(nearest, mapColours.end());
        EXPECT_LT(hueDistance(nearest->hue, own.hue), 12) << "0/" << i << " is not of the map";
        EXPECT_GT(own.saturation, nearest->saturation) << "0/" << i << " is not stronger";
    }
    // Natural Earth's scheme has seven colours, so that neighbours differ.
    EXPECT_GE(fills.size(), 6u) << "the countries are nearly one colour";
}

} // namespace

namespace {

double distance(const render::Vertex& a, const render::Vertex& b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

// A colour drawn with its alpha over an opaque ground.
render::Vertex over(const render::Vertex& c, const render::Vertex& ground) {
    const double k = c.a / 255.0;
    const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(std::lround(bottom + (top - bottom) * k));
    };
    return {0, 0, mix(c.r, ground.r), mix(c.g, ground.g), mix(c.b, ground.b), 255};
}

TEST(PieceColours, EveryPieceStandsOutOnTheHintsWorld) {
    // The hint's world: a frame, then its sea, then the land drawn with the most vertices.
    const engine::VectorPictureData hint = assets_test::vectorPicture("hint_world");
    ASSERT_GT(hint.mesh.indices.size(), 6u);
    const render::Vertex sea = hint.mesh.vertices[hint.mesh.indices[6]];
    std::map<std::tuple<int, int, int>, int> fills;
    for (const render::Vertex& v : hint.mesh.vertices) {
        if (v.offsetX == 0 && v.offsetY == 0) {
            ++fills[{v.r, v.g, v.b}];
        }
    }
    const auto most = std::max_element(fills.begin(), fills.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    ASSERT_NE(most, fills.end());
    const auto [r, g, b] = most->first;
    const render::Vertex land{0,
                              0,
                              static_cast<std::uint8_t>(r),
                              static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(b),
                              255};
    // Far enough in colour to be found at a glance: waters, which are more clear than not,
    // over the sea, every other piece over the land.
    constexpr double kApart = 45;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const std::string key = std::to_string(mode) + "/" + std::to_string(i);
            const engine::VectorPictureData piece = assets_test::vectorPicture(key);
            ASSERT_FALSE(piece.mesh.indices.empty());
            const render::Vertex& fill = piece.mesh.vertices[piece.mesh.indices[0]];
            const render::Vertex& ground = fill.a < 128 ? sea : land;
            EXPECT_GE(distance(over(fill, ground), ground), kApart) << key << " is lost";
        }
    }
}

} // namespace

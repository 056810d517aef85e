// The pieces' colours as baked: a finished country map reads as a political map in the
// map's own scheme, not one flat colour.
#include "AssetFiles.h"
#include "content/AreaCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

#include "WorldPictures.h"

#include "MapColours.h"
#include "MapPlane.h"
#include "MeshBuilder.h"

#include <cmath>

namespace bake {

namespace {

// Simplification in picture units: at zoom 400 one unit is 400 world units, so 0.003 is
// about a pixel there while the map stays small. The map's own lines are fine strokes, in
// line units, so they stay thin however far it is zoomed.
constexpr double kTolerance = 0.003;
constexpr double kHintTolerance = 0.01;
constexpr double kCoastWidth = 1.0;
constexpr double kBorderWidth = 0.8;
constexpr double kRiverWidth = 0.8;
constexpr int kMaxRiverRank = 5;
constexpr int kSimplerMeshes = 2;
// The coarse levels, shown until the full pictures arrive: the coasts' shapes at a glance,
// in a few tens of kilobytes, without the islands that they would make shards of (about
// 15 pixels across and less on a phone). The hint's is the title screen's backdrop.
constexpr double kCoarseTolerance = 0.08;
constexpr double kHintCoarseTolerance = 0.04;
constexpr double kCoarseSmallestArea = 0.15 * 0.15;

Polygon rectangle(const Box& b) {
    return {{{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}}, {}};
}

void fillFeatures(MeshBuilder& mesh, const MapPlane& plane, const std::vector<Feature>& layer,
                  const std::function<Rgba(const Feature&)>& colour) {
    for (const Feature& f : layer) {
        for (const Polygon& degrees : f.polygons) {
            for (const Polygon& p : plane.polygons(degrees)) {
                mesh.fill(p, colour(f));
            }
        }
    }
}

void strokeRings(MeshBuilder& mesh, const MapPlane& plane, const std::vector<Feature>& layer,
                 double width, Rgba colour) {
    for (const Feature& f : layer) {
        for (const Polygon& degrees : f.polygons) {
            for (const Outline& o : plane.outlines(degrees.outer)) {
                mesh.fineStroke(o.points, o.closed, width, colour);
            }
        }
    }
}

void strokeLines(MeshBuilder& mesh, const MapPlane& plane, const std::vector<Feature>& layer,
                 double width, Rgba colour, const std::function<bool(const Feature&)>& wanted) {
    for (const Feature& f : layer) {
        if (!wanted(f)) {
            continue;
        }
        for (const Polyline& degrees : f.lines) {
            for (const Polyline& line : plane.lines(degrees)) {
                mesh.fineStroke(line, false, width, colour);
            }
        }
    }
}

bool majorRiver(const Feature& f) {
    const auto rank = f.numbers.find("scalerank");
    return f.property("featurecla") == "River" && rank != f.numbers.end() &&
           rank->second <= kMaxRiverRank;
}

std::vector<Point> corners(const Box& b) {
    return rectangle(b).outer;
}

engine::VectorPictureData worldMapAt(const GeoData& geo, const MapFrame& frame, double tolerance,
                                     double smallestArea) {
    constexpr Rgba kOcean{164, 201, 228};
    constexpr Rgba kWater{150, 192, 226};
    constexpr Rgba kCoast{84, 118, 150};
    constexpr Rgba kBorder{120, 104, 96};

    const MapPlane plane(frame, tolerance, smallestArea);
    MeshBuilder mesh;
    const Box box = plane.frameBox();
    mesh.fill(rectangle(box), kOcean);
    fillFeatures(mesh, plane, geo.countries,
                 [](const Feature& f) { return mapFill(mapColourOf(f)); });
    fillFeatures(mesh, plane, geo.lakes, [&](const Feature&) { return kWater; });
    strokeLines(mesh, plane, geo.rivers, kRiverWidth, kWater, majorRiver);
    strokeLines(mesh, plane, geo.borders, kBorderWidth, kBorder,
                [](const Feature&) { return true; });
    strokeRings(mesh, plane, geo.land, kCoastWidth, kCoast);
    strokeRings(mesh, plane, geo.lakes, kCoastWidth * 0.6, kCoast);
    return mesh.build("map_red", corners(box));
}

engine::VectorPictureData hintWorldAt(const GeoData& geo, const MapFrame& frame, double tolerance,
                                      double smallestArea) {
    constexpr Rgba kParchment{238, 226, 196};
    constexpr Rgba kSea{164, 180, 194};
    // Land in a light neutral grey and sea a shade darker, so that every piece shown over
    // them stands out: countries in the colours of the map's scheme by their hue, ranges,
    // peaks and rivers by being darker, waters as blue over grey.
    constexpr Rgba kLand{222, 220, 208};
    constexpr Rgba kInk{96, 88, 76};
    constexpr Rgba kGrid{160, 150, 130, 160};
    constexpr double kGridStep = 30; // degrees

    const MapPlane plane(frame, tolerance, smallestArea);
    MeshBuilder mesh;
    const Box box = plane.frameBox();
    mesh.fill(rectangle(box), kParchment);
    Box sea = box;
    const double margin = 0.08;
    sea.minX += margin;
    sea.minY += margin;
    sea.maxX -= margin;
    sea.maxY -= margin;
    mesh.fill(rectangle(sea), kSea);
    for (double lon = -180 + kCentralMeridian + kGridStep; lon < 180 + kCentralMeridian;
         lon += kGridStep) {
        const Point a = plane.toPicture({lon, -85}), b = plane.toPicture({lon, 85});
        mesh.stroke({{a.x, sea.minY}, {b.x, sea.maxY}}, false, 0.01, kGrid);
    }
    for (double lat = -60; lat <= 60; lat += kGridStep) {
        const double y = plane.toPicture({0, lat}).y;
        mesh.stroke({{sea.minX, y}, {sea.maxX, y}}, false, 0.01, kGrid);
    }
    fillFeatures(mesh, plane, geo.land, [&](const Feature&) { return kLand; });
    fillFeatures(mesh, plane, geo.lakes, [&](const Feature&) { return kSea; });
    strokeRings(mesh, plane, geo.land, kCoastWidth, kInk);
    mesh.stroke(rectangle(sea).outer, true, 0.03, kInk);
    return mesh.build("hint_world", corners(box));
}

using PictureAt = engine::VectorPictureData (*)(const GeoData&, const MapFrame&, double tolerance,
                                                double smallestArea);

// Its full detail with simpler meshes, and a coarse level that leaves out the smallest
// areas, both over the same bounds.
LevelledPicture levelled(PictureAt at, const GeoData& geo, const MapFrame& frame, double tolerance,
                         double coarseTolerance) {
    const auto build = [&](double t) { return at(geo, frame, t, 0); };
    return withCoarseLevel(withSimplerMeshes(tolerance, kSimplerMeshes, build),
                           at(geo, frame, coarseTolerance, kCoarseSmallestArea));
}

} // namespace

LevelledPicture buildWorldMap(const GeoData& geo, const MapFrame& frame) {
    return levelled(worldMapAt, geo, frame, kTolerance, kCoarseTolerance);
}

LevelledPicture buildHintWorld(const GeoData& geo, const MapFrame& frame) {
    // The hint is only ever shown at the map's reset zoom, where a picture unit is 50 world
    // units: its full detail is about a pixel of a phone's screen there.
    return levelled(hintWorldAt, geo, frame, kHintTolerance, kHintCoarseTolerance);
}

} // namespace bake

/*
 * Gathers faults in the baked shapes as lines of text, so one bad shape doesn't hide the next. Two
 * sets of shapes go in: the built regions in degrees, measured on the sphere against their known
 * areas, and the Miller-plane shapes of each mode, tested for frame, river pieces and overlaps.
 * The helpers append to one shared list of faults, which the caller gets back, empty when nothing
 * is wrong. A shape's position in its mode's list serves as its area index for names and table
 * rows, so the lists must keep that order.
 */
#include "ShapeChecks.h"

#include "PolygonSet.h"
#include "Projection.h"
#include "content/AreaCatalogue.h"
#include "content/Modes.h"

#include <cmath>
#include <numbers>

namespace bake {

namespace {

// A ratio either way: a region of 100 000 km² passes from 75 000 to 125 000.
constexpr double kAreaTolerance = 0.25;
// Pieces of one mode may share edges; an overlap above this share of the smaller is a fault.
constexpr double kOverlapShare = 0.01;
// A sea this much inside another lies within it, as the seas of an ocean, which the ocean's
// piece covers.
constexpr double kNestedShare = 0.9;
// River parts closer than this (Miller-plane degrees) are joined.
constexpr double kRiverJoin = 0.02;
constexpr double kEarthRadius = 6371.0088; // km

std::string nameOf(int mode, int index) {
    return std::to_string(mode) + "/" + std::to_string(index) + " " +
           std::string(content::areaName(mode, index, content::Language::English));
}

/// Area on the sphere of a ring in degrees (km²).
double ringArea(const Ring& ring) {
    constexpr double rad = std::numbers::pi / 180;
    double sum = 0;
    // Starting j at the last point brings in the closing edge, so a ring need not repeat its first
    // point.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        // Each edge adds its width in longitude times the sines of its end latitudes. The 2
        // cancels round a closed ring. For the octant (0,0), (90,0), (90,90), (0,90) the edges
        // give π, 0, -2π and 0, and half of |-π| times the radius squared is an eighth of the
        // sphere.
        sum += (ring[i].x - ring[j].x) * rad *
               (2 + std::sin(ring[j].y * rad) + std::sin(ring[i].y * rad));
    }
    // The sign only tells the ring's direction, so outer rings and holes may run either way.
    return std::abs(sum) * kEarthRadius * kEarthRadius / 2;
}

double sphericalArea(const Polygons& polygons) {
    double total = 0;
    for (const Polygon& p : polygons) {
        total += ringArea(p.outer);
        for (const Ring& hole : p.holes) {
            total -= ringArea(hole);
        }
    }
    return total;
}

void checkKnownAreas(const GeoData& geo, std::ostream& report, std::vector<std::string>& faults) {
    report << "Built regions against their real areas (km²):\n";
    for (const AreaRow& row : areaRows()) {
        // A row without a known area has nothing to be compared with.
        if (row.knownArea <= 0) {
            continue;
        }
        // United first, so that ground covered by two polygons counts once.
        const double km2 = sphericalArea(unite(geo.areaShape(row).polygons));
        report << "  " << nameOf(row.mode, row.index) << ": " << static_cast<long>(km2) << " of "
               << static_cast<long>(row.knownArea) << "\n";
        if (std::abs(km2 / row.knownArea - 1) > kAreaTolerance) {
            faults.push_back(nameOf(row.mode, row.index) + ": " + std::to_string(km2) +
                             " km², the region has " + std::to_string(row.knownArea));
        }
    }
}

bool isSea(const AreaRow& row) {
    return row.source == AreaSource::Marine || row.source == AreaSource::Water;
}

bool boxesMeet(const Box& a, const Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

void checkOverlaps(int mode, const std::vector<AreaShape>& shapes,
                   std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const AreaShape &a = shapes[i], &b = shapes[j];
            // Only regions have an area to share, and the box test spares most distant pairs the
            // costly intersection.
            if (a.kind != ShapeKind::Region || b.kind != ShapeKind::Region ||
                !boxesMeet(a.bounds(), b.bounds())) {
                continue;
            }
            const double common = unitedArea(intersect(a.polygons, b.polygons));
            const double smaller = std::min(unitedArea(a.polygons), unitedArea(b.polygons));
            const double share = common / smaller;
            // Both must be seas: at a share of 0.95 two seas pass, while a sea and a land region
            // are reported. Two seas sharing 0.4 are reported too.
            const bool nestedSea = share >= kNestedShare &&
                                   isSea(areaRow(mode, static_cast<int>(i))) &&
                                   isSea(areaRow(mode, static_cast<int>(j)));
            if (share > kOverlapShare && !nestedSea) {
                faults.push_back(nameOf(mode, static_cast<int>(i)) + " and " +
                                 nameOf(mode, static_cast<int>(j)) + " overlap by " +
                                 std::to_string(static_cast<int>(share * 100)) +
                                 "% of the smaller");
            }
        }
    }
}

void checkShape(int mode, int index, const AreaShape& shape, std::vector<std::string>& faults) {
    const Box box = shape.bounds();
    if (box.minX < -kFrameEdge || box.maxX > kFrameEdge) {
        faults.push_back(nameOf(mode, index) + " reaches beyond the map's frame");
    }
    if (shape.kind == ShapeKind::Line) {
        const std::size_t parts = around(shape.lines, kRiverJoin).size();
        // Any count but one is a fault, zero included.
        if (parts != 1) {
            faults.push_back(nameOf(mode, index) + " is drawn in " + std::to_string(parts) +
                             " pieces");
        }
    }
}

} // namespace

std::vector<std::string> shapeFaults(const GeoData& geo, const ModeShapes& millerShapes,
                                     std::ostream& report) {
    std::vector<std::string> faults;
    checkKnownAreas(geo, report, faults);
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const std::vector<AreaShape>& shapes = millerShapes[static_cast<std::size_t>(mode)];
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            checkShape(mode, static_cast<int>(i), shapes[i], faults);
        }
        checkOverlaps(mode, shapes, faults);
    }
    return faults;
}

} // namespace bake

/*
 * Runs polygon operations through the GEOS C API. Input polygons are turned into GEOS geometries,
 * repaired one by one, gathered into a collection and dissolved by a union; the operation then
 * works on that union, and its result is read back into plain polygons. All calls share one GEOS
 * context, and finished geometries are held by a smart pointer that frees them through it.
 */
#include "PolygonSet.h"

#include <geos_c.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace bake {

namespace {

// Created on first use and finished at program exit. A GEOS context must not be used by two
// threads at once, so neither may these functions.
GEOSContextHandle_t context() {
    static const struct Context {
        GEOSContextHandle_t handle = GEOS_init_r();
        ~Context() { GEOS_finish_r(handle); }
    } kContext;
    return kContext.handle;
}

struct Release {
    void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(context(), g); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Release>;

// GEOS signals failure with a null pointer, which becomes an exception here; `what` completes the
// sentence, as in "GEOS could not unite". Otherwise the result takes ownership of `g`.
Geometry checked(GEOSGeometry* g, const char* what) {
    if (g == nullptr) {
        throw std::runtime_error(std::string("GEOS could not ") + what);
    }
    return Geometry(g);
}

// Returns a raw geometry that the caller must hand on to a polygon or collection, which then owns
// it. A closed ring needs at least one point, as the first is read again for the end.
GEOSGeometry* ringOf(const std::vector<Point>& points, bool closed) {
    const auto n = static_cast<unsigned>(points.size());
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(context(), closed ? n + 1 : n, 2);
    for (unsigned i = 0; i < n; ++i) {
        GEOSCoordSeq_setXY_r(context(), seq, i, points[i].x, points[i].y);
    }
    // GEOS wants a ring's last point to equal its first, while our rings leave it out: 4 corners
    // become 5 coordinates.
    if (closed) {
        GEOSCoordSeq_setXY_r(context(), seq, n, points[0].x, points[0].y);
        return GEOSGeom_createLinearRing_r(context(), seq);
    }
    return GEOSGeom_createLineString_r(context(), seq);
}

/// Each polygon made valid on its own, so that overlaps between them stay overlaps.
Geometry collection(const Polygons& polygons) {
    std::vector<GEOSGeometry*> parts;
    for (const Polygon& p : polygons) {
        // Fewer than three points enclose nothing and cannot form a GEOS ring, so such a polygon
        // is skipped with its holes.
        if (p.outer.size() < 3) {
            continue;
        }
        std::vector<GEOSGeometry*> holes;
        for (const Ring& hole : p.holes) {
            if (hole.size() >= 3) {
                holes.push_back(ringOf(hole, true));
            }
        }
        // The new polygon takes over the outer ring and the holes, but not the array that lists
        // them.
        const Geometry raw(GEOSGeom_createPolygon_r(context(), ringOf(p.outer, true), holes.data(),
                                                    static_cast<unsigned>(holes.size())));
        // Released because the collection below takes ownership of its parts; `raw` is still freed
        // here, as the repair makes a new geometry.
        parts.push_back(checked(GEOSMakeValid_r(context(), raw.get()), "repair").release());
    }
    return checked(GEOSGeom_createCollection_r(context(), GEOS_GEOMETRYCOLLECTION, parts.data(),
                                               static_cast<unsigned>(parts.size())),
                   "collect");
}

// The union dissolves overlaps and shared edges, so the overlay calls below get one valid shape
// for each operand.
Geometry united(const Polygons& polygons) {
    return checked(GEOSUnaryUnion_r(context(), collection(polygons).get()), "unite");
}

// Undoes the closing done by `ringOf`, so that a ring can go through GEOS again without gaining
// points.
std::vector<Point> pointsOf(const GEOSGeometry* ring) {
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(context(), ring);
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(context(), seq, &n);
    std::vector<Point> out(n);
    for (unsigned i = 0; i < n; ++i) {
        GEOSCoordSeq_getXY_r(context(), seq, i, &out[i].x, &out[i].y);
    }
    if (!out.empty()) {
        out.pop_back(); // GEOS repeats the first point
    }
    return out;
}

/// The polygons of a result, which may mix in lines and points where shapes only touch.
void collectPolygons(const GEOSGeometry* g, Polygons& out) {
    const int type = GEOSGeomTypeId_r(context(), g);
    if (type == GEOS_POLYGON) {
        if (GEOSisEmpty_r(context(), g) == 0) {
            Polygon p{pointsOf(GEOSGetExteriorRing_r(context(), g)), {}};
            for (int i = 0; i < GEOSGetNumInteriorRings_r(context(), g); ++i) {
                p.holes.push_back(pointsOf(GEOSGetInteriorRingN_r(context(), g, i)));
            }
            out.push_back(std::move(p));
        }
    } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        // The parts still belong to `g`, so they are only read here and not wrapped in a
        // `Geometry`. Recursion handles collections within collections; lines and points match no
        // branch and drop out.
        for (int i = 0; i < GEOSGetNumGeometries_r(context(), g); ++i) {
            collectPolygons(GEOSGetGeometryN_r(context(), g, i), out);
        }
    }
}

Polygons polygonsOf(const Geometry& g) {
    Polygons out;
    collectPolygons(g.get(), out);
    return out;
}

} // namespace

Polygons unite(const Polygons& polygons) {
    return polygonsOf(united(polygons));
}

Polygons intersect(const Polygons& a, const Polygons& b) {
    return polygonsOf(
        checked(GEOSIntersection_r(context(), united(a).get(), united(b).get()), "intersect"));
}

Polygons subtract(const Polygons& a, const Polygons& b) {
    return polygonsOf(
        checked(GEOSDifference_r(context(), united(a).get(), united(b).get()), "subtract"));
}

Polygons clipToBox(const Polygons& polygons, const Box& box) {
    return polygonsOf(checked(
        GEOSClipByRect_r(context(), united(polygons).get(), box.minX, box.minY, box.maxX, box.maxY),
        "clip"));
}

Polygons around(const std::vector<Polyline>& lines, double distance) {
    std::vector<GEOSGeometry*> parts;
    for (const Polyline& line : lines) {
        // A line string needs two points; shorter lines add nothing to the result.
        if (line.size() >= 2) {
            parts.push_back(ringOf(line, false));
        }
    }
    const Geometry all =
        checked(GEOSGeom_createCollection_r(context(), GEOS_MULTILINESTRING, parts.data(),
                                            static_cast<unsigned>(parts.size())),
                "collect");
    // Segments per quarter circle: a round line end, half a circle, is drawn with 8 straight
    // pieces.
    constexpr int kQuadrantSegments = 4;
    const Geometry grown =
        checked(GEOSBuffer_r(context(), all.get(), distance, kQuadrantSegments), "buffer");
    return polygonsOf(checked(GEOSUnaryUnion_r(context(), grown.get()), "unite"));
}

Ring convexHull(const std::vector<Point>& points) {
    std::vector<GEOSGeometry*> parts;
    for (const Point p : points) {
        parts.push_back(GEOSGeom_createPointFromXY_r(context(), p.x, p.y));
    }
    const Geometry all =
        checked(GEOSGeom_createCollection_r(context(), GEOS_MULTIPOINT, parts.data(),
                                            static_cast<unsigned>(parts.size())),
                "collect");
    const Polygons hull =
        polygonsOf(checked(GEOSConvexHull_r(context(), all.get()), "find the hull of"));
    // One point, or points all on one line, have a point or a line as hull, which
    // `collectPolygons` drops, leaving no polygon.
    return hull.empty() ? Ring{} : hull.front().outer;
}

// Two unit squares that overlap by half give 1.5, not 2. An empty set gives 0.
double unitedArea(const Polygons& polygons) {
    double out = 0;
    GEOSArea_r(context(), united(polygons).get(), &out);
    return out;
}

} // namespace bake

#include "AreaPlacement.h"

#include "PolygonSet.h"
#include "Projection.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// A part smaller than this share of the largest, lying farther than kFarDegrees from every
// part kept, is an outlying island that would only stretch the piece, unless the area's row
// names it as the country's own; islands in a chain (Bali, Lombok and on to Timor) are kept
// one by one from the main part.
constexpr double kSmallShare = 0.02;
constexpr double kFarDegrees = 3;
// Far beyond either pole, so that the frame cuts only at the seam.
constexpr double kFramePoles = 1e3;

double gap(const Box& a, const Box& b) {
    const double dx = std::max({0.0, a.minX - b.maxX, b.minX - a.maxX});
    const double dy = std::max({0.0, a.minY - b.maxY, b.minY - a.maxY});
    return std::hypot(dx, dy);
}

bool within(Point lonLat, const GeoBox& box) {
    return box.west <= lonLat.x && lonLat.x <= box.east && box.south <= lonLat.y &&
           lonLat.y <= box.north;
}

bool outsideKeep(const Box& part, const std::optional<GeoBox>& keep) {
    return keep && !within(part.centre(), *keep);
}

/// Degrees brought into [-180, 180).
double wrapped(double x) {
    return x - 360 * std::floor((x + 180) / 360);
}

/// Shifts a part by whole turns so that its centre lies nearest `reference` (Miller x).
template <typename Part> Part nearSide(const Part& part, double centreX, double reference) {
    const double turns = std::round((reference - centreX) / 360);
    Part out = part;
    for (Point& p : out) {
        p = toMillerPlane(p) + Point{turns * 360, 0};
    }
    return out;
}

Polygon nearSide(const Polygon& polygon, double reference) {
    const double centreX = boundsOf(polygon).centre().x - kCentralMeridian;
    Polygon out{nearSide(polygon.outer, centreX, reference), {}};
    for (const Ring& hole : polygon.holes) {
        out.holes.push_back(nearSide(hole, centreX, reference));
    }
    return out;
}

Polygons shiftedX(Polygons polygons, double dx) {
    for (Polygon& p : polygons) {
        for (Point& q : p.outer) {
            q.x += dx;
        }
        for (Ring& hole : p.holes) {
            for (Point& q : hole) {
                q.x += dx;
            }
        }
    }
    return polygons;
}

/// The polygons within the map's frame: what lies beyond the seam on one side is carried a
/// full turn onto the other, as the map draws it.
Polygons withinFrame(const Polygons& polygons) {
    Polygons out;
    for (const double turn : {-360.0, 0.0, 360.0}) {
        const Box frame{-kFrameEdge + turn, -kFramePoles, kFrameEdge + turn, kFramePoles};
        const Polygons side = clipToBox(polygons, frame);
        const Polygons moved = shiftedX(side, -turn);
        out.insert(out.end(), moved.begin(), moved.end());
    }
    // Parts carried over meet the ones that were there along meridians they both had.
    return unite(out);
}

/// The largest part and the parts reached from it through gaps of at most kFarDegrees, with
/// every part of a fair share of the largest's area and every part in an `outlying` box.
Polygons withoutOutlyingParts(const Polygons& parts, std::span<const GeoBox> outlying) {
    if (parts.empty()) {
        return parts;
    }
    const auto largest =
        std::max_element(parts.begin(), parts.end(),
                         [](const Polygon& a, const Polygon& b) { return area(a) < area(b); });
    const double mainArea = area(*largest);
    std::vector<bool> kept(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Point centre = fromMillerPlane(boundsOf(parts[i]).centre());
        centre.x = wrapped(centre.x);
        kept[i] = area(parts[i]) >= kSmallShare * mainArea ||
                  std::any_of(outlying.begin(), outlying.end(),
                              [&](const GeoBox& box) { return within(centre, box); });
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = 0; j < parts.size() && !kept[i]; ++j) {
                if (kept[j] && gap(boundsOf(parts[i]), boundsOf(parts[j])) <= kFarDegrees) {
                    kept[i] = grew = true;
                }
            }
        }
    }
    Polygons out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (kept[i]) {
            out.push_back(parts[i]);
        }
    }
    return out;
}

} // namespace

AreaShape pieceInMillerPlane(const AreaShape& degrees, const AreaRow& row) {
    AreaShape out;
    out.kind = degrees.kind;
    out.summit = toMillerPlane(degrees.summit);
    out.summit.x = wrapped(out.summit.x);
    if (!degrees.polygons.empty()) {
        const auto largest =
            std::max_element(degrees.polygons.begin(), degrees.polygons.end(),
                             [](const Polygon& a, const Polygon& b) { return area(a) < area(b); });
        const double reference = wrapped(boundsOf(*largest).centre().x - kCentralMeridian);
        Polygons parts;
        for (const Polygon& part : degrees.polygons) {
            if (!outsideKeep(boundsOf(part), row.keep)) {
                parts.push_back(nearSide(part, reference));
            }
        }
        out.polygons = withinFrame(parts);
        if (row.source == AreaSource::Country) {
            out.polygons = withoutOutlyingParts(out.polygons, row.outlying);
        }
    }
    if (!degrees.lines.empty()) {
        const auto longest = std::max_element(
            degrees.lines.begin(), degrees.lines.end(),
            [](const Polyline& a, const Polyline& b) { return a.size() < b.size(); });
        const double reference = wrapped(boundsOf(*longest).centre().x - kCentralMeridian);
        for (const Polyline& line : degrees.lines) {
            if (outsideKeep(boundsOf(line), row.keep)) {
                continue;
            }
            const double centreX = boundsOf(line).centre().x - kCentralMeridian;
            out.lines.push_back(nearSide(line, centreX, reference));
        }
    }
    return out;
}

std::optional<AreaShape> wholeAcrossSeam(const AreaShape& piece) {
    if (piece.polygons.empty()) {
        return std::nullopt;
    }
    const auto largest =
        std::max_element(piece.polygons.begin(), piece.polygons.end(),
                         [](const Polygon& a, const Polygon& b) { return area(a) < area(b); });
    const double reference = boundsOf(*largest).centre().x;
    AreaShape whole = piece;
    bool moved = false;
    for (Polygon& part : whole.polygons) {
        const double turns = std::round((reference - boundsOf(part).centre().x) / 360);
        if (turns != 0) {
            part = shiftedX({part}, turns * 360).front();
            moved = true;
        }
    }
    if (!moved) {
        return std::nullopt;
    }
    return whole;
}

} // namespace bake

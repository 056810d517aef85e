#include "AreaPlacement.h"

#include "Projection.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// A part smaller than this share of the largest, lying farther than kFarDegrees from it, is
// an outlying island that would only stretch the piece.
constexpr double kSmallShare = 0.02;
constexpr double kFarDegrees = 3;

double gap(const Box& a, const Box& b) {
    const double dx = std::max({0.0, a.minX - b.maxX, b.minX - a.maxX});
    const double dy = std::max({0.0, a.minY - b.maxY, b.minY - a.maxY});
    return std::hypot(dx, dy);
}

bool outsideKeep(const Box& part, const std::optional<GeoBox>& keep) {
    if (!keep) {
        return false;
    }
    const Point c = part.centre();
    return c.x < keep->west || c.x > keep->east || c.y < keep->south || c.y > keep->north;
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

double wrapped(double x) {
    return x - 360 * std::floor((x + 180) / 360);
}

} // namespace

AreaShape pieceInMillerPlane(const AreaShape& degrees, const std::optional<GeoBox>& keep,
                             bool dropOutlyingParts) {
    AreaShape out;
    out.kind = degrees.kind;
    out.summit = toMillerPlane(degrees.summit);
    out.summit.x = wrapped(out.summit.x);
    if (!degrees.polygons.empty()) {
        const auto largest =
            std::max_element(degrees.polygons.begin(), degrees.polygons.end(),
                             [](const Polygon& a, const Polygon& b) { return area(a) < area(b); });
        const Box main = boundsOf(*largest);
        const double reference = wrapped(main.centre().x - kCentralMeridian);
        const double mainArea = area(*largest);
        for (const Polygon& part : degrees.polygons) {
            const Box box = boundsOf(part);
            if (outsideKeep(box, keep) ||
                (dropOutlyingParts && area(part) < kSmallShare * mainArea &&
                 gap(box, main) > kFarDegrees)) {
                continue;
            }
            out.polygons.push_back(nearSide(part, reference));
        }
    }
    if (!degrees.lines.empty()) {
        const auto longest = std::max_element(
            degrees.lines.begin(), degrees.lines.end(),
            [](const Polyline& a, const Polyline& b) { return a.size() < b.size(); });
        const double reference = wrapped(boundsOf(*longest).centre().x - kCentralMeridian);
        for (const Polyline& line : degrees.lines) {
            const double centreX = boundsOf(line).centre().x - kCentralMeridian;
            out.lines.push_back(nearSide(line, centreX, reference));
        }
    }
    return out;
}

} // namespace bake

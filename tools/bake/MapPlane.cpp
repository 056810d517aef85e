#include "MapPlane.h"

#include <cmath>
#include <optional>

namespace bake {

namespace {

constexpr double kSeam = -kFrameEdge; // Miller-plane x of the west edge
constexpr double kPoleCut = 89.99;    // degrees; Natural Earth closes Antarctica at 89.999 south

Ring toMillerRing(const Ring& degrees) {
    Ring out;
    out.reserve(degrees.size());
    for (const Point p : degrees) {
        out.push_back(toMillerPlane(p));
    }
    return out;
}

Ring shifted(Ring ring, double dx) {
    for (Point& p : ring) {
        p.x += dx;
    }
    return ring;
}

// Natural Earth keeps longitudes in [-180, 180], so in the Miller plane only the strip west
// of the seam needs cutting off and moving a full turn east.
bool crossesSeam(const Ring& millerRing) {
    return boundsOf(millerRing).minX < kSeam;
}

/// The ring's part on one side of the seam, the west part moved a full turn east.
Ring seamSide(const Ring& millerRing, bool crosses, bool west) {
    if (!crosses) {
        return millerRing;
    }
    return west ? shifted(clipLeftOf(millerRing, kSeam), 360) : clipRightOf(millerRing, kSeam);
}

/// Whether an edge runs along a cut: the seam on either side of the map, the antimeridian
/// where Natural Earth splits land, or the latitude near the pole where it closes Antarctica.
bool alongCut(Point a, Point b) {
    static const double poleY = toMillerPlane({0, kPoleCut}).y;
    const bool meridian =
        a.x == b.x && (a.x == kSeam || a.x == kSeam + 360 || a.x == 180 - kCentralMeridian);
    return meridian || (std::abs(a.y) >= poleY && std::abs(b.y) >= poleY);
}

} // namespace

Point MapPlane::toPicture(Point lonLat) const {
    Point m = toMillerPlane(lonLat);
    if (m.x < kSeam) {
        m.x += 360;
    }
    return worldToPicture(frame_.toWorld(m));
}

Ring MapPlane::project(const Ring& millerRing) const {
    Ring out;
    out.reserve(millerRing.size());
    for (const Point p : millerRing) {
        out.push_back(worldToPicture(frame_.toWorld(p)));
    }
    return out;
}

bool MapPlane::visible(const Ring& pictureRing) const {
    return pictureRing.size() >= 3 && std::abs(signedArea(pictureRing)) >= smallestArea_;
}

std::vector<Polygon> MapPlane::polygons(const Polygon& degrees) const {
    std::vector<Polygon> out;
    const Ring outer = toMillerRing(degrees.outer);
    const bool crosses = crossesSeam(outer);
    for (const bool west : {false, true}) {
        if (west && !crosses) {
            break;
        }
        const auto piece = [&](const Ring& ring) {
            return simplifyRing(project(seamSide(ring, crosses, west)), tolerance_);
        };
        Polygon polygon{piece(outer), {}};
        if (!visible(polygon.outer)) {
            continue;
        }
        for (const Ring& hole : degrees.holes) {
            Ring h = piece(toMillerRing(hole));
            if (visible(h)) {
                polygon.holes.push_back(std::move(h));
            }
        }
        out.push_back(std::move(polygon));
    }
    return out;
}

std::vector<Outline> MapPlane::outlines(const Ring& degrees) const {
    std::vector<Outline> out;
    const Ring miller = toMillerRing(degrees);
    const bool crosses = crossesSeam(miller);
    for (const bool west : {false, true}) {
        if (west && !crosses) {
            break;
        }
        const Ring part = seamSide(miller, crosses, west);
        Ring whole = simplifyRing(project(part), tolerance_);
        if (!visible(whole)) {
            continue;
        }
        const std::optional<std::vector<Polyline>> runs = runsBetweenCuts(part, alongCut);
        if (!runs) {
            out.push_back({std::move(whole), true});
            continue;
        }
        for (const Polyline& run : *runs) {
            Polyline line = simplifyLine(project(run), tolerance_);
            if (line.size() >= 2) {
                out.push_back({std::move(line), false});
            }
        }
    }
    return out;
}

std::vector<Polyline> MapPlane::lines(const Polyline& degrees) const {
    std::vector<Polyline> out(1);
    double lastX = 0;
    for (const Point p : degrees) {
        Point m = toMillerPlane(p);
        if (m.x < kSeam) {
            m.x += 360;
        }
        if (!out.back().empty() && std::abs(m.x - lastX) > 180) {
            out.emplace_back();
        }
        lastX = m.x;
        out.back().push_back(worldToPicture(frame_.toWorld(m)));
    }
    for (Polyline& line : out) {
        line = simplifyLine(line, tolerance_);
    }
    std::erase_if(out, [](const Polyline& line) { return line.size() < 2; });
    return out;
}

Box MapPlane::frameBox() const {
    Box box;
    box.add(worldToPicture(frame_.toWorld(toMillerPlane({kCentralMeridian + kSeam, -90}))));
    box.add(worldToPicture(frame_.toWorld(toMillerPlane({kCentralMeridian - kSeam, 90}))));
    return box;
}

} // namespace bake

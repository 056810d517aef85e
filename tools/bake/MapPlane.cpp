#include "MapPlane.h"

#include <cmath>

namespace bake {

namespace {

constexpr double kSeam = -180; // Miller-plane x of the west edge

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

std::vector<Polygon> MapPlane::polygons(const Polygon& degrees) const {
    // Natural Earth keeps longitudes in [-180, 180], so in the Miller plane only the strip
    // west of the seam needs cutting off and moving a full turn east.
    std::vector<Polygon> out;
    const Ring outer = toMillerRing(degrees.outer);
    const bool crosses = boundsOf(outer).minX < kSeam;
    for (const bool west : {false, true}) {
        if (west && !crosses) {
            break;
        }
        const auto piece = [&](const Ring& ring) {
            const Ring part =
                crosses ? (west ? clipLeftOf(ring, kSeam) : clipRightOf(ring, kSeam)) : ring;
            return simplifyRing(project(west ? shifted(part, 360) : part), tolerance_);
        };
        Polygon polygon{piece(outer), {}};
        if (polygon.outer.size() < 3 ||
            std::abs(signedArea(polygon.outer)) < tolerance_ * tolerance_) {
            continue;
        }
        for (const Ring& hole : degrees.holes) {
            Ring h = piece(toMillerRing(hole));
            if (h.size() >= 3 && std::abs(signedArea(h)) >= tolerance_ * tolerance_) {
                polygon.holes.push_back(std::move(h));
            }
        }
        out.push_back(std::move(polygon));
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

#include "TargetPoints.h"

#include "GivenPoints.h"
#include "PoleOfInaccessibility.h"
#include "content/AreaCatalogue.h"
#include "content/AreaTargetPoints.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>

namespace bake {

namespace {

constexpr double kInteriorPrecision = 0.05; // world units

struct Key {
    int mode, index;
    auto operator<=>(const Key&) const = default;
};

/// Fixed coordinates per base area: [0] x, [1] y.
using Anchors = std::map<Key, std::array<std::optional<double>, 2>>;

Key baseKey(int mode, int index) {
    const content::AreaKey key = content::baseArea(mode, index);
    return {key.mode, key.index};
}

Anchors collectAnchors() {
    Anchors anchors;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const ModeAnchors& a = kModeAnchors[static_cast<std::size_t>(mode)];
        for (int i = 0; i < 3; ++i) {
            auto& fixed = anchors[baseKey(mode, i)];
            fixed[0] = a.firstPoints[static_cast<std::size_t>(i)][0];
            fixed[1] = a.firstPoints[static_cast<std::size_t>(i)][1];
        }
        anchors[baseKey(mode, a.leastX.index)][0] = a.leastX.value;
        anchors[baseKey(mode, a.greatestX.index)][0] = a.greatestX.value;
        anchors[baseKey(mode, a.leastY.index)][1] = a.leastY.value;
        anchors[baseKey(mode, a.greatestY.index)][1] = a.greatestY.value;
    }
    return anchors;
}

double axisOf(Point p, int axis) {
    return axis == 0 ? p.x : p.y;
}

/// The point that stands for a shape: deepest interior point, line middle, or the summit.
Point representative(const AreaShape& world) {
    switch (world.kind) {
    case ShapeKind::Region:
        return poleOfInaccessibility(world.polygons, kInteriorPrecision);
    case ShapeKind::Line: {
        Point mean;
        std::size_t count = 0;
        for (const Polyline& line : world.lines) {
            for (const Point p : line) {
                mean = mean + p;
                ++count;
            }
        }
        return world.nearest(mean * (1.0 / static_cast<double>(count)));
    }
    case ShapeKind::Summit:
        break;
    }
    return world.summit;
}

/// Crossings of the line {axis = value} with a shape's edges, as the other coordinate.
std::vector<double> crossings(const AreaShape& world, int axis, double value) {
    std::vector<double> out;
    const auto scan = [&](const Polyline& path, bool closed) {
        const std::size_t n = path.size();
        for (std::size_t i = closed ? 0 : 1; i < n; ++i) {
            const Point a = path[(i + n - 1) % n], b = path[i];
            const double av = axisOf(a, axis), bv = axisOf(b, axis);
            if ((av <= value) != (bv <= value)) {
                const double t = (value - av) / (bv - av);
                out.push_back(axisOf(a, 1 - axis) +
                              t * (axisOf(b, 1 - axis) - axisOf(a, 1 - axis)));
            }
        }
    };
    for (const Polygon& polygon : world.polygons) {
        scan(polygon.outer, true);
        for (const Ring& hole : polygon.holes) {
            scan(hole, true);
        }
    }
    for (const Polyline& line : world.lines) {
        scan(line, false);
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// The free coordinate of an area whose other coordinate is fixed: the middle of the widest
/// stretch of a region on that line, the line's crossing nearest its middle, else `fallback`.
double freeCoordinate(const AreaShape& world, int fixedAxis, double value, Point fallback) {
    const std::vector<double> hits = crossings(world, fixedAxis, value);
    const double wanted = axisOf(fallback, 1 - fixedAxis);
    if (hits.empty() || world.kind == ShapeKind::Summit) {
        return wanted;
    }
    if (world.kind == ShapeKind::Line) {
        return *std::min_element(hits.begin(), hits.end(), [&](double a, double b) {
            return std::abs(a - wanted) < std::abs(b - wanted);
        });
    }
    double best = wanted, widest = -1;
    for (std::size_t i = 0; i + 1 < hits.size(); ++i) {
        const double mid = (hits[i] + hits[i + 1]) / 2;
        Point probe = fixedAxis == 0 ? Point{value, mid} : Point{mid, value};
        if (hits[i + 1] - hits[i] > widest && world.contains(probe)) {
            widest = hits[i + 1] - hits[i];
            best = mid;
        }
    }
    return best;
}

const AreaShape& shapeOf(const ModeShapes& shapes, Key key) {
    return shapes[static_cast<std::size_t>(key.mode)][static_cast<std::size_t>(key.index)];
}

double rounded(double v) {
    return std::round(v * 10) / 10;
}

/// Least and greatest x and y for each base area: its mode's bounds, and mode 1's too when
/// mode 1 repeats it.
std::map<Key, Box> boundsPerArea() {
    std::map<Key, Box> limits;
    const auto limit = [&](int mode, int index) {
        const ModeAnchors& a = kModeAnchors[static_cast<std::size_t>(mode)];
        Box& box = limits.try_emplace(baseKey(mode, index), Box{-1e300, -1e300, 1e300, 1e300})
                       .first->second;
        box.minX = std::max(box.minX, a.leastX.value);
        box.maxX = std::min(box.maxX, a.greatestX.value);
        box.minY = std::max(box.minY, a.leastY.value);
        box.maxY = std::min(box.maxY, a.greatestY.value);
    };
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            limit(mode, i);
        }
    }
    return limits;
}

} // namespace

namespace {

/// An area's point: fixed coordinates kept, the others from the shape within `box`. A free
/// coordinate that the bounds pull in becomes fixed, and the other one is found again so the
/// point stays inside the shape.
Point placePoint(const AreaShape& world, std::array<std::optional<double>, 2> fixed,
                 const Box& box) {
    const Point rep = representative(world);
    if (!fixed[0] && !fixed[1]) {
        const Point p{rounded(rep.x), rounded(rep.y)};
        if (p.x < box.minX || p.x > box.maxX) {
            fixed[0] = std::clamp(p.x, box.minX, box.maxX);
        }
        if (p.y < box.minY || p.y > box.maxY) {
            fixed[1] = std::clamp(p.y, box.minY, box.maxY);
        }
        if (!fixed[0] && !fixed[1]) {
            return p;
        }
    }
    if (fixed[0] && fixed[1]) {
        return {*fixed[0], *fixed[1]};
    }
    const int axis = fixed[0] ? 0 : 1;
    const double value = *fixed[static_cast<std::size_t>(axis)];
    const double other =
        std::clamp(rounded(freeCoordinate(world, axis, value, rep)),
                   axis == 0 ? box.minY : box.minX, axis == 0 ? box.maxY : box.maxX);
    return axis == 0 ? Point{value, other} : Point{other, value};
}

} // namespace

TargetFit placeTargets(const ModeShapes& millerShapes) {
    const Anchors anchors = collectAnchors();
    TargetFit fit;
    fit.frame = kMapFrame;
    const std::map<Key, Box> limits = boundsPerArea();
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        if (content::modeInfo(mode).areasOf != mode) {
            continue;
        }
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const Key key{mode, i};
            const AreaShape world =
                shapeOf(millerShapes, key).mapped([&](Point p) { return fit.frame.toWorld(p); });
            const auto found = anchors.find(key);
            const std::array<std::optional<double>, 2> fixed =
                found == anchors.end() ? std::array<std::optional<double>, 2>{} : found->second;
            // A published point never moves, whatever its shape becomes: players and tests
            // know the places. Only an area the catalogue has no point for yet gets one.
            const std::span<const engine::Vec2> published =
                content::kAreaTargetPoints[static_cast<std::size_t>(mode)];
            const Point p = static_cast<std::size_t>(i) < published.size()
                                ? Point{published[static_cast<std::size_t>(i)].x,
                                        published[static_cast<std::size_t>(i)].y}
                                : placePoint(world, fixed, limits.at(key));
            if (found != anchors.end()) {
                const std::string axes = std::string(fixed[0] ? "x" : "") + (fixed[1] ? "y" : "");
                fit.residuals.push_back({mode, i, axes, world.distanceTo(p)});
            }
            fit.points[static_cast<std::size_t>(mode)].push_back(p);
        }
    }
    return fit;
}

} // namespace bake

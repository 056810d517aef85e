#include "PiecePictures.h"

#include "content/Modes.h"

#include "MeshBuilder.h"
#include "PolygonSet.h"
#include "Projection.h"
#include "SimplerMeshes.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace bake {

namespace {

constexpr double kFullDetail = 0.004; // simplification tolerance, picture units
constexpr double kEdgeWidth = 0.02;
constexpr double kRiverWidth = 0.1;
constexpr double kRiverEdge = 0.03;
constexpr double kSummitSize = 0.3;
constexpr double kSmallestPiece = 0.25; // a piece's larger side is never less than this
constexpr int kSimplerMeshes = 3;

struct PieceStyle {
    Rgba fill, edge;
};

/// Warm, clearly visible colours per mode, each with a darker edge.
PieceStyle styleOf(int mode) {
    static constexpr std::array<PieceStyle, content::kModeCount> kStyles = {{
        {{232, 112, 64}, {128, 48, 20}},
        {{232, 112, 64}, {128, 48, 20}},
        {{60, 120, 200}, {20, 50, 110}},
        {{30, 100, 220}, {10, 40, 110}},
        {{40, 150, 200}, {10, 70, 110}},
        {{226, 150, 40}, {120, 70, 10}},
        {{170, 110, 70}, {80, 45, 20}},
        {{232, 180, 70}, {130, 90, 20}},
    }};
    return kStyles[static_cast<std::size_t>(mode)];
}

std::vector<Point> circle(Point centre, double radius, int segments) {
    std::vector<Point> out;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        out.push_back(centre + Point{std::cos(a), std::sin(a)} * radius);
    }
    return out;
}

std::vector<Point> roundedSquare(double side, double radius) {
    std::vector<Point> out;
    const double inner = side / 2 - radius;
    const std::array<Point, 4> centres = {
        {{inner, inner}, {-inner, inner}, {-inner, -inner}, {inner, -inner}}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 6; ++step) {
            const double a = std::numbers::pi / 2 * (corner + step / 6.0);
            out.push_back(centres[static_cast<std::size_t>(corner)] +
                          Point{std::cos(a), std::sin(a)} * radius);
        }
    }
    return out;
}

std::vector<Point> meshPoints(const engine::VectorPictureData& picture) {
    std::vector<Point> points;
    for (const render::Vertex& v : picture.mesh.vertices) {
        points.push_back({v.x, v.y});
    }
    return points;
}

/// The shape in picture units about the target. A region too small to handle is enlarged
/// about its point nearest the target, so the target keeps its distance to the shape.
AreaShape aroundTarget(const AreaShape& world, Point target) {
    AreaShape local = world.mapped([&](Point p) { return (p - target) * (1 / kMapScale); });
    const Box box = local.bounds();
    const double side = std::max(box.width(), box.height());
    if (world.kind == ShapeKind::Region && side < kSmallestPiece) {
        const double grow = kSmallestPiece / side;
        const Point centre = local.nearest({0, 0});
        local = local.mapped([&](Point p) { return centre + (p - centre) * grow; });
    }
    return local;
}

/// Strokes a ring's edge but for the edges along the map's seam, where the piece was cut and
/// its water or land goes on at the map's other edge.
void strokeEdge(MeshBuilder& mesh, const Ring& ring,
                const std::function<bool(Point, Point)>& alongSeam, Rgba colour) {
    const std::optional<std::vector<Polyline>> runs = runsBetweenCuts(ring, alongSeam);
    if (!runs) {
        mesh.stroke(ring, true, kEdgeWidth, colour);
        return;
    }
    for (const Polyline& run : *runs) {
        mesh.stroke(run, false, kEdgeWidth, colour);
    }
}

engine::VectorPictureData areaPictureAt(const AreaShape& local, int mode, const std::string& name,
                                        double tolerance,
                                        const std::function<bool(Point, Point)>& alongSeam) {
    const PieceStyle style = styleOf(mode);
    MeshBuilder mesh;
    switch (local.kind) {
    case ShapeKind::Region:
        for (const Polygon& polygon : local.polygons) {
            // Small parts keep their shape: the tolerance shrinks with them.
            const Box part = boundsOf(polygon);
            const double partTolerance =
                std::min(tolerance, std::max(part.width(), part.height()) / 50);
            Polygon simple{simplifyRing(polygon.outer, partTolerance), {}};
            if (simple.outer.size() < 3) {
                continue;
            }
            for (const Ring& hole : polygon.holes) {
                Ring h = simplifyRing(hole, partTolerance);
                if (h.size() >= 3) {
                    simple.holes.push_back(std::move(h));
                }
            }
            mesh.fill(simple, style.fill);
            strokeEdge(mesh, simple.outer, alongSeam, style.edge);
            for (const Ring& hole : simple.holes) {
                strokeEdge(mesh, hole, alongSeam, style.edge);
            }
        }
        break;
    case ShapeKind::Line:
        for (const Polyline& line : local.lines) {
            mesh.stroke(simplifyLine(line, tolerance), false, kRiverWidth + kRiverEdge, style.edge);
        }
        for (const Polyline& line : local.lines) {
            mesh.stroke(simplifyLine(line, tolerance), false, kRiverWidth, style.fill);
        }
        break;
    case ShapeKind::Summit: {
        // The mark stands on the target, which is the summit unless a bound moved it.
        const double r = kSummitSize / std::sqrt(3.0);
        const std::vector<Point> up = {{0, r}, {-r * 0.866, -r / 2}, {r * 0.866, -r / 2}};
        mesh.fill({up, {}}, style.fill);
        mesh.stroke(up, true, kEdgeWidth * 1.5, style.edge);
        break;
    }
    }
    engine::VectorPictureData picture = mesh.build(name, {});
    const Ring hull = convexHull(meshPoints(picture));
    return mesh.build(name, hull);
}

} // namespace

engine::VectorPictureData buildAreaPicture(const AreaShape& world, Point target, int mode,
                                           std::string name) {
    const AreaShape local = aroundTarget(world, target);
    const auto seamX = [&](double millerX) {
        return (kMapFrame.toWorld({millerX, 0}).x - target.x) / kMapScale;
    };
    const double west = seamX(-kFrameEdge), east = seamX(kFrameEdge);
    const auto alongSeam = [&](Point a, Point b) {
        constexpr double kOnSeam = 1e-6;
        const auto on = [&](double x) {
            return std::abs(a.x - x) < kOnSeam && std::abs(b.x - x) < kOnSeam;
        };
        return on(west) || on(east);
    };
    return withSimplerMeshes(kFullDetail, kSimplerMeshes, [&](double tolerance) {
        return areaPictureAt(local, mode, name, tolerance, alongSeam);
    });
}

engine::VectorPictureData buildGrabPicture() {
    MeshBuilder mesh;
    const std::vector<Point> card = roundedSquare(1.4, 0.22);
    mesh.fill({card, {}}, {255, 255, 255, 235});
    mesh.stroke(card, true, 0.08, {150, 160, 175, 120});
    mesh.stroke(card, true, 0.03, {110, 120, 140, 220});
    return mesh.build("grab", card);
}

engine::VectorPictureData buildRestingPicture() {
    MeshBuilder mesh;
    const std::vector<Point> disc = circle({0, 0}, 0.6, 48);
    mesh.fill({disc, {}}, {255, 236, 200, 230});
    mesh.stroke(disc, true, 0.06, {214, 120, 50, 255});
    mesh.stroke(circle({0, 0}, 0.42, 48), true, 0.02, {214, 120, 50, 160});
    return mesh.build("Point", disc);
}

engine::VectorPictureData buildButtonPicture() {
    // Stretched to each button's size, so the corners are kept small.
    MeshBuilder mesh;
    const std::vector<Point> face = roundedSquare(1.0, 0.08);
    mesh.fill({face, {}}, {255, 255, 255, 255});
    return mesh.build("button", face);
}

engine::VectorPictureData buildSpotPicture() {
    MeshBuilder mesh;
    mesh.fill({circle({0, 0}, 4.6, 32), {}}, {255, 255, 255, 150});
    mesh.stroke(circle({0, 0}, 4.3, 32), true, 1.4, {210, 40, 40, 255});
    mesh.fill({circle({0, 0}, 1.4, 16), {}}, {210, 40, 40, 255});
    return mesh.build("spot", circle({0, 0}, 5, 32));
}

} // namespace bake

#include "PiecePictures.h"

#include "MapColours.h"
#include "PolygonSet.h"
#include "Projection.h"
#include "SimplerMeshes.h"
#include "SummitMarks.h"
#include "content/Modes.h"
#include "content/TableRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace bake {

namespace {

/// How finely a piece is drawn: the simplification of its full mesh (picture units), how many
/// simpler meshes follow it, and the share of a part's larger side that the simplification
/// of a part stays within, so that small parts keep their shape.
struct Detail {
    double tolerance;
    int simplerMeshes;
    double partShare;
};

constexpr Detail kFullDetail{0.004, 3, 1.0 / 50};
// A card shows a piece's larger side about a hundred pixels long: this share of it is finer
// than a pixel there.
constexpr double kCardDetail = 1.0 / 150;
// The coarse level, brought first on a slow line, is drawn at the map's start zoom on a
// phone of three device pixels to a CSS pixel (some 100 device pixels to a picture unit):
// its lines stray at most two device pixels from the full detail's there (a small island's
// a tenth of its size), and it leaves out the islands under two device pixels across. Only
// worth its bytes where it needs at most this share of the full file's.
constexpr Detail kCoarseDetail{0.02, 0, 1.0 / 10};
constexpr double kCoarseSmallestPart = 0.02;
constexpr double kCoarseShare = 0.5;
// The ring round a tiny area (line units) stands this far out from it, over a light halo.
constexpr double kRingGap = 10;
constexpr double kRingWidth = 2.4;
constexpr double kRingHaloWidth = 5;
constexpr Rgba kRingHalo{255, 255, 255, 170};
constexpr Rgba kRingInk{40, 52, 72};

// Fine widths in line units (pixels of a screen 720 high), the same at every zoom.
constexpr double kEdgeWidth = 1.2;
constexpr double kRiverSourceWidth = 1.2;
constexpr double kRiverMouthWidth = 4.0;
constexpr double kRiverEdge = 1.4; // added to a river's width for its darker rim
constexpr double kCanalWidth = 3.0;
constexpr double kSummitDot = 4.5;
constexpr double kSoftEdgeWidth = 6;
constexpr double kSoftEdgeTolerance = 0.01; // picture units

// Ranges are strewn with ridges, deserts with grains of sand (picture units, line units).
constexpr double kRidge = 0.022;
constexpr std::array<Point, 3> kRidgeShape = {
    {{-kRidge, -kRidge / 2}, {0, kRidge / 2}, {kRidge, -kRidge / 2}}};
constexpr std::array<Point, 2> kGrainShape = {{{-0.004, 0}, {0.004, 0}}};
constexpr RegionMarks kRidges{kRidgeShape, 0.09, 1.1};
constexpr RegionMarks kSand{kGrainShape, 0.11, 1.8};

constexpr double kSummitHeight = kSummitMarkWidth * 0.8;
constexpr double kSnowLine = 0.68; // of a peak's height

/// How a mode's pieces are drawn.
struct ModeStyle {
    Rgba fill, edge;
    bool waters; ///< regions in turns of translucent blues that fade out past their outline
    const RegionMarks* marks; ///< what regions are strewn with, if anything
    bool rivers;              ///< lines that widen towards their mouth
};

/// Clearly visible colours per mode, each with a darker edge; countries take their own
/// colours of the map's scheme instead, waters their own blues.
constexpr std::array<ModeStyle, content::kModeCount> kModeStyles =
    content::exactRows<ModeStyle, content::kModeCount>({
        {{232, 112, 64}, {128, 48, 20}, false, nullptr, false},
        {{232, 112, 64}, {128, 48, 20}, false, nullptr, false},
        {{60, 120, 200}, {30, 80, 160}, true, nullptr, false},
        {{30, 100, 220}, {10, 40, 110}, false, nullptr, true},
        {{40, 150, 200}, {10, 70, 110}, false, nullptr, false},
        {{226, 150, 40}, {120, 70, 10}, false, nullptr, false},
        {{170, 120, 80, 210}, {95, 60, 30}, false, &kRidges, false},
        {{232, 180, 70}, {130, 90, 20}, false, &kSand, false},
    });

// Seas alternate between blues, so that neighbouring waters meet softly without one flat
// colour; translucent, so the coasts below show through.
constexpr std::array<Rgba, 4> kSeaFills = {{
    {52, 118, 196, 105},
    {40, 140, 190, 105},
    {78, 110, 200, 105},
    {44, 128, 170, 105},
}};

// Other areas take their mode's colour in turns of these shades, so that neighbours (the
// Great Lakes, Arabia and Sinai, the deserts of the American south-west) stay apart.
constexpr std::array<double, 3> kNeighbourShades = {1.0, 0.86, 1.1};

// Peaks: grey rock under snow, unlike the ranges' brown.
constexpr Rgba kRock{118, 104, 96};
constexpr Rgba kRockEdge{60, 48, 42};
constexpr Rgba kSnow{250, 250, 252};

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

/// The picture's points as drawn at the map's reset zoom: fine strokes pushed out by their
/// screen offsets there, so that the hit outline takes in their width.
std::vector<Point> meshPoints(const engine::VectorPictureData& picture) {
    constexpr double kOffsetStep = kViewHeight / render::kLineUnitScreenPixels / kMapScale /
                                   render::kOffsetStepsPerLineUnit; // picture units
    std::vector<Point> points;
    for (const render::Vertex& v : picture.mesh.vertices) {
        points.push_back({v.x + v.offsetX * kOffsetStep, v.y + v.offsetY * kOffsetStep});
    }
    return points;
}

/// The shape in picture units about the target.
AreaShape aroundTarget(const AreaShape& world, Point target) {
    return world.mapped([&](Point p) { return (p - target) * (1 / kMapScale); });
}

/// A polygon simplified with a tolerance that shrinks with small parts to `partShare` of
/// their size, so they keep their shape; empty when nothing is left.
Polygon simplified(const Polygon& polygon, double tolerance, double partShare) {
    const Box part = boundsOf(polygon);
    tolerance = std::min(tolerance, std::max(part.width(), part.height()) * partShare);
    Polygon simple{simplifyRing(polygon.outer, tolerance), {}};
    if (simple.outer.size() < 3) {
        return {};
    }
    for (const Ring& hole : polygon.holes) {
        Ring h = simplifyRing(hole, tolerance);
        if (h.size() >= 3) {
            simple.holes.push_back(std::move(h));
        }
    }
    return simple;
}

/// A repeatable pseudo-random number in [-0.5, 0.5) for a grid cell and a channel.
double jitter(int column, int row, int channel) {
    auto h = static_cast<std::uint32_t>(column) * 73856093u ^
             static_cast<std::uint32_t>(row) * 19349663u ^
             static_cast<std::uint32_t>(channel) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<double>(h % 1024u) / 1024 - 0.5;
}

/// Marks strewn over a region on a staggered grid, each moved a little at random so that
/// they read as mountains or sand rather than as a grid.
void strewMarks(MeshBuilder& mesh, const Polygon& region, const RegionMarks& marks, Rgba colour) {
    const Box box = boundsOf(region);
    const double rowStep = marks.spacing * 0.8;
    const int rows = static_cast<int>(box.height() / rowStep) + 1;
    const int columns = static_cast<int>(box.width() / marks.spacing) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double shift = row % 2 ? 0.5 : 0;
            const Point at{box.minX + (column + shift + 0.5 * jitter(column, row, 0) + 0.25) *
                                          marks.spacing,
                           box.minY + (row + 0.5 + 0.5 * jitter(column, row, 1)) * rowStep};
            if (inside(at, region)) {
                Polyline mark(marks.shape.begin(), marks.shape.end());
                for (Point& p : mark) {
                    p = at + p;
                }
                mesh.fineStroke(mark, false, marks.width, colour);
            }
        }
    }
}

using SeamTest = std::function<bool(Point, Point)>;

/// Calls `draw(line, closed)` for a ring's edge but for the edges along the map's seam, where
/// the piece was cut and its water or land goes on at the map's other edge.
void forEachEdge(const Ring& ring, const SeamTest& alongSeam,
                 const std::function<void(const Polyline&, bool)>& draw) {
    const std::optional<std::vector<Polyline>> runs = runsBetweenCuts(ring, alongSeam);
    if (!runs) {
        draw(ring, true);
        return;
    }
    for (const Polyline& run : *runs) {
        draw(run, false);
    }
}

void drawRegions(MeshBuilder& mesh, const AreaShape& local, const PieceLook& look, double tolerance,
                 double partShare, const SeamTest& alongSeam) {
    const auto fineEdge = [&](const Polyline& line, bool closed) {
        mesh.fineStroke(line, closed, kEdgeWidth, look.edge);
    };
    for (const Polygon& polygon : local.polygons) {
        const Polygon simple = simplified(polygon, tolerance, partShare);
        if (simple.outer.empty()) {
            continue;
        }
        mesh.fill(simple, look.fill);
        if (look.soft) {
            // From half the fill's strength: where two waters meet, both bands together come
            // to about one fill, and no line shows along their boundary.
            Rgba band = look.fill;
            band.a = static_cast<std::uint8_t>(band.a / 2);
            // A counter-clockwise ring has its inside on the left. The band is soft, so its
            // edge may follow the fill's more loosely.
            const Ring loose = simplifyRing(simple.outer, kSoftEdgeTolerance);
            const bool outsideOnLeft = signedArea(loose) < 0;
            forEachEdge(loose, alongSeam, [&](const Polyline& line, bool closed) {
                mesh.softEdge(line, closed, outsideOnLeft, kSoftEdgeWidth, band);
            });
            continue;
        }
        if (look.marks) {
            strewMarks(mesh, simple, *look.marks, look.edge);
        }
        forEachEdge(simple.outer, alongSeam, fineEdge);
        for (const Ring& hole : simple.holes) {
            forEachEdge(hole, alongSeam, fineEdge);
        }
    }
}

void drawLines(MeshBuilder& mesh, const AreaShape& local, const PieceLook& look,
               std::optional<Point> mouth, double tolerance) {
    std::vector<Polyline> lines;
    double farthest = 0;
    for (const Polyline& line : local.lines) {
        lines.push_back(simplifyLine(line, tolerance));
        for (const Point p : lines.back()) {
            farthest = std::max(farthest, mouth ? length(p - *mouth) : 0.0);
        }
    }
    // A river widens towards its mouth, as the straight distance from it falls.
    const auto widthOf = [&](const Polyline& line) {
        return [&, line](std::size_t i) {
            if (!mouth || farthest <= 0) {
                return kCanalWidth;
            }
            const double t = 1 - length(line[i] - *mouth) / farthest;
            return kRiverSourceWidth + (kRiverMouthWidth - kRiverSourceWidth) * t;
        };
    };
    for (const Polyline& line : lines) {
        const auto width = widthOf(line);
        mesh.fineStroke(
            line, false, [&](std::size_t i) { return width(i) + kRiverEdge; }, look.edge);
    }
    // A line is too thin to show what lies under it: it is drawn opaque, even in a
    // translucent mode colour (the canals among the seas).
    const Rgba fill{look.fill.r, look.fill.g, look.fill.b, 255};
    for (const Polyline& line : lines) {
        mesh.fineStroke(line, false, widthOf(line), fill);
    }
}

/// The part of a ring above the height y (one clipping edge of Sutherland and Hodgman).
Ring above(const Ring& ring, double y) {
    Ring out;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point a = ring[i], b = ring[(i + 1) % ring.size()];
        if (a.y >= y) {
            out.push_back(a);
        }
        if ((a.y >= y) != (b.y >= y)) {
            const double t = (y - a.y) / (b.y - a.y);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

void drawSummit(MeshBuilder& mesh, const PieceLook& look) {
    // The mark stands about the summit, the target, unless a near summit moved it aside; it
    // then stands a little higher, with a leader down to a dot on the summit itself.
    const bool moved = length(look.markOffset) > 0;
    const Point base = look.markOffset + Point{0, kSummitHeight * (moved ? 0.15 : -0.4)};
    Ring silhouette = summitSilhouette(look.peakName, kSummitHeight);
    for (Point& p : silhouette) {
        p = p + base;
    }
    if (moved) {
        mesh.fineStroke({{0, 0}, base + Point{0, kSummitHeight * 0.2}}, false, kEdgeWidth,
                        kRockEdge);
    }
    mesh.fill({silhouette, {}}, kRock);
    const Ring cap = above(silhouette, base.y + kSummitHeight * kSnowLine);
    if (cap.size() >= 3) {
        mesh.fill({cap, {}}, kSnow);
    }
    mesh.fineStroke(silhouette, true, kEdgeWidth, kRockEdge);
    if (moved) {
        mesh.fineStroke(circle({0, 0}, kSummitHeight * 0.01, 8), true, kSummitDot, kRockEdge);
    }
}

} // namespace

PieceLook modeLook(int mode, int index) {
    const ModeStyle& style = kModeStyles[static_cast<std::size_t>(mode)];
    PieceLook look{style.fill, style.edge, style.marks, style.waters, style.rivers, {}, {}, {}};
    const auto turn = static_cast<std::size_t>(index);
    if (style.waters) {
        look.fill = kSeaFills[turn % kSeaFills.size()];
    } else {
        look.fill = shaded(look.fill, kNeighbourShades[turn % kNeighbourShades.size()]);
    }
    return look;
}

namespace {

/// The shape without the polygons whose larger side is under `size`, unless none is left.
AreaShape withoutPartsUnder(const AreaShape& shape, double size) {
    AreaShape kept = shape;
    std::erase_if(kept.polygons, [&](const Polygon& part) {
        const Box b = boundsOf(part);
        return std::max(b.width(), b.height()) < size;
    });
    return kept.polygons.empty() ? shape : kept;
}

engine::VectorPictureData areaPictureAt(const AreaShape& world, Point target, const PieceLook& look,
                                        const std::string& name, const Detail& detail) {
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
    std::optional<Point> mouth;
    if (look.mouth) {
        mouth = (*look.mouth - target) * (1 / kMapScale);
    }
    return withSimplerMeshes(detail.tolerance, detail.simplerMeshes, [&](double tolerance) {
        MeshBuilder mesh;
        switch (local.kind) {
        case ShapeKind::Region:
            drawRegions(mesh, local, look, tolerance, detail.partShare, alongSeam);
            break;
        case ShapeKind::Line:
            drawLines(mesh, local, look, mouth, tolerance);
            break;
        case ShapeKind::Summit:
            drawSummit(mesh, look);
            break;
        }
        const engine::VectorPictureData picture = mesh.build(name, {});
        return mesh.build(name, convexHull(meshPoints(picture)));
    });
}

} // namespace

LevelledPicture buildAreaPicture(const AreaShape& world, Point target, const PieceLook& look,
                                 const std::string& name) {
    engine::VectorPictureData full = areaPictureAt(world, target, look, name, kFullDetail);
    engine::VectorPictureData coarse =
        areaPictureAt(withoutPartsUnder(world, kCoarseSmallestPart * kMapScale), target, look, name,
                      kCoarseDetail);
    if (engine::writeVectorPicture(coarse).size() >
        kCoarseShare * static_cast<double>(engine::writeVectorPicture(full).size())) {
        return {std::move(full), std::nullopt};
    }
    return withCoarseLevel(std::move(full), std::move(coarse));
}

engine::VectorPictureData buildCardPicture(const AreaShape& world, Point target,
                                           const PieceLook& look, std::string name) {
    const Box box = world.bounds();
    const double side = std::max(box.width(), box.height());
    // Islands smaller than half a pixel of the card are left out of it.
    Detail detail = kFullDetail;
    detail.tolerance = std::max(detail.tolerance, side / kMapScale * kCardDetail);
    return areaPictureAt(withoutPartsUnder(world, side * kCardDetail / 2), target, look, name,
                         detail);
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
    MeshBuilder mesh;
    const std::vector<Point> face = roundedSquare(1.0, kButtonCornerRadius);
    mesh.fill({face, {}}, {255, 255, 255, 255});
    return mesh.build("button", face);
}

engine::VectorPictureData buildRingPicture() {
    MeshBuilder mesh;
    mesh.ring({0, 0}, 1, kRingGap, kRingHaloWidth, kRingHalo);
    mesh.ring({0, 0}, 1, kRingGap, kRingWidth, kRingInk);
    return mesh.build("ring", circle({0, 0}, 1, 32));
}

engine::VectorPictureData buildSpotPicture() {
    MeshBuilder mesh;
    mesh.fill({circle({0, 0}, 4.6, 32), {}}, {255, 255, 255, 150});
    // A fine ring, so that zoomed in the markers do not crowd the map.
    mesh.fineStroke(circle({0, 0}, 4.3, 32), true, 2.2, {210, 40, 40, 255});
    mesh.fill({circle({0, 0}, 1.4, 16), {}}, {210, 40, 40, 255});
    return mesh.build("spot", circle({0, 0}, 5, 32));
}

} // namespace bake

#include "core/InsidePoint.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells across a picture's larger side when it is sampled whole.
constexpr float kCellsAcross = 96;
// Mesh detail to a quarter of a cell.
constexpr float kDetailPerCell = 4;
// The farthest a fine stroke reaches past its picture's bounds, in offset steps.
constexpr float kMostOffset = 127;
// A course's own stroke reaches no further from its centre line, in offset steps (a few line
// units): a ring about a tiny area stands further out.
constexpr int kMostCourseOffset = 40;

// The point of a stroked course's centre line nearest `p`: a vertex whose own point (before
// its screen offset) lies on the course as sampled. A stroke keeps its width on the screen as
// the map zooms, so only its centre line stays on it at every zoom.
engine::Vec2 onCentreLine(const PieceRaster& raster, const render::VectorMesh& mesh,
                          engine::Vec2 at, float scale, engine::Vec2 p) {
    engine::Vec2 best = p;
    float nearest = -1;
    for (const render::Vertex& v : mesh.vertices) {
        const engine::Vec2 centre{at.x + v.x * scale, at.y + v.y * scale};
        const RasterCell c = raster.cellAt(centre);
        if (std::abs(v.offsetX) > kMostCourseOffset || std::abs(v.offsetY) > kMostCourseOffset) {
            continue;
        }
        if (c.x < 0 || c.y < 0 || c.x >= raster.width() || c.y >= raster.height() ||
            raster.ownerAt(c.x, c.y) != 0) {
            continue;
        }
        const float d = engine::distance(centre, p);
        if (nearest < 0 || d < nearest) {
            nearest = d;
            best = centre;
        }
    }
    return best;
}

} // namespace

std::optional<engine::Vec2> poleOf(const PieceRaster& raster, const AreaField& field, int area) {
    const PieceRaster::AreaCells& cells = raster.area(area);
    if (cells.count == 0) {
        return cells.speck;
    }
    const CellRect& b = cells.bounds;
    const float mx = static_cast<float>(b.x0 + b.x1) / 2;
    const float my = static_cast<float>(b.y0 + b.y1) / 2;
    RasterCell best{b.x0, b.y0};
    float bestDistance = -1, bestOff = 0;
    for (int y = b.y0; y <= b.y1; ++y) {
        for (int x = b.x0; x <= b.x1; ++x) {
            const float d = field.distanceAt(x, y);
            const float off =
                std::abs(static_cast<float>(x) - mx) + std::abs(static_cast<float>(y) - my);
            if (d > 0 && (d > bestDistance || (d == bestDistance && off < bestOff))) {
                best = {x, y};
                bestDistance = d;
                bestOff = off;
            }
        }
    }
    return raster.centreOf(best);
}

DrawnBounds drawnBounds(const engine::Picture& picture, engine::Vec2 at, float scale,
                        float offsetUnit) {
    const engine::Vec2 margin{kMostOffset * offsetUnit, kMostOffset * offsetUnit};
    return {at + picture.min * scale - margin, at + picture.max * scale + margin};
}

std::optional<engine::Vec2> insidePoint(const engine::Picture& picture, engine::Vec2 at,
                                        float scale, float offsetUnit) {
    const auto [min, max] = drawnBounds(picture, at, scale, offsetUnit);
    const float cell = std::max(max.x - min.x, max.y - min.y) / kCellsAcross;
    if (!(cell > 0)) {
        return std::nullopt;
    }
    // A level the screen may never draw: decoded for this alone.
    render::VectorMesh passing;
    const render::VectorMesh& mesh = picture.passingMeshFor(scale / cell * kDetailPerCell, passing);
    // A filled area by its fill alone, a course by its own stroke: edges and a ring about a
    // tiny area keep their size on the screen, so a point on them leaves the area as the map
    // zooms in.
    const bool filled = hasFill(mesh);
    const DrawnPiece piece{0, &mesh, at, scale, filled ? 0 : kMostCourseOffset};
    PieceRaster raster;
    raster.sample(min, max, cell, offsetUnit, {&piece, 1});
    AreaField field;
    field.measure(raster, 0, raster.whole());
    const std::optional<engine::Vec2> pole = poleOf(raster, field, 0);
    return pole && !filled ? onCentreLine(raster, mesh, at, scale, *pole) : pole;
}

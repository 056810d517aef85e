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

// Whether a mesh has a triangle with no screen offset: a filled region, not only strokes.
bool hasFill(const render::VectorMesh& mesh) {
    const auto plain = [&](std::uint32_t i) {
        return i < mesh.vertices.size() && mesh.vertices[i].offsetX == 0 &&
               mesh.vertices[i].offsetY == 0;
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (plain(mesh.indices[t]) && plain(mesh.indices[t + 1]) && plain(mesh.indices[t + 2])) {
            return true;
        }
    }
    return false;
}

// The point of a stroke's centre line nearest `p`: a stroke keeps its width on the screen as
// the map zooms, so only its centre line stays on it at every zoom.
engine::Vec2 onCentreLine(const render::VectorMesh& mesh, engine::Vec2 at, float scale,
                          engine::Vec2 p) {
    engine::Vec2 best = p;
    float nearest = -1;
    for (const render::Vertex& v : mesh.vertices) {
        const engine::Vec2 centre{at.x + v.x * scale, at.y + v.y * scale};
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

std::optional<engine::Vec2> insidePoint(const engine::Picture& picture, engine::Vec2 at,
                                        float scale, float offsetUnit) {
    const engine::Vec2 margin{kMostOffset * offsetUnit, kMostOffset * offsetUnit};
    const engine::Vec2 min = at + picture.min * scale - margin;
    const engine::Vec2 max = at + picture.max * scale + margin;
    const float cell = std::max(max.x - min.x, max.y - min.y) / kCellsAcross;
    if (!(cell > 0)) {
        return std::nullopt;
    }
    const DrawnPiece piece{0, &picture.meshFor(scale / cell * kDetailPerCell), at, scale};
    PieceRaster raster;
    raster.sample(min, max, cell, offsetUnit, {&piece, 1});
    AreaField field;
    field.measure(raster, 0, raster.whole());
    const std::optional<engine::Vec2> pole = poleOf(raster, field, 0);
    return pole && !hasFill(*piece.mesh) ? onCentreLine(*piece.mesh, at, scale, *pole) : pole;
}

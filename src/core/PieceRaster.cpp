/*
 * Draws the triangles of map pieces onto a grid that holds one area number per cell, then derives
 * what the queries need from it. A sampling clears the old results, fills the grid piece by piece,
 * and only then counts cells and builds the running sums, since both must see the finished grid.
 * The queries read those results, so they describe the last sampling until the next one replaces
 * them.
 */
#include "core/PieceRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Twice the signed area of the triangle: the sign follows the winding, and zero means the corners
// lie on one line.
float cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Counted in indices, three to a triangle, so a mesh must have more than 1000 triangles to lose
// its strokes.
constexpr std::size_t kManyIndices = 3000;

bool plain(const render::Vertex& v) {
    return v.offsetX == 0 && v.offsetY == 0;
}

// The larger of the two axes, not the straight distance: offsets of 3 and -5 give 5.
int offsetOf(const render::Vertex& v) {
    return std::max(std::abs(static_cast<int>(v.offsetX)), std::abs(static_cast<int>(v.offsetY)));
}

} // namespace

// One valid triangle without offsets is enough. Triangles with an index past the vertices are
// passed over, as are one or two indices left at the end.
bool hasFill(const render::VectorMesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& in = mesh.indices;
    for (std::size_t t = 0; t + 2 < in.size(); t += 3) {
        if (in[t] < v.size() && in[t + 1] < v.size() && in[t + 2] < v.size() && plain(v[in[t]]) &&
            plain(v[in[t + 1]]) && plain(v[in[t + 2]])) {
            return true;
        }
    }
    return false;
}

void PieceRaster::sample(engine::Vec2 min, engine::Vec2 max, float cell, float offsetUnit,
                         std::span<const DrawnPiece> pieces) {
    min_ = min;
    cell_ = cell;
    // Rounding up lets the last column reach past max: a width of 10 with cells of 4 gives 3
    // columns. At least one cell is kept on each axis.
    width_ = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / cell)));
    height_ = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / cell)));
    owner_.assign(static_cast<std::size_t>(width_ * height_), kNone);
    areas_.clear();
    speckAreas_.clear();
    for (const DrawnPiece& piece : pieces) {
        // Cells store the area in a byte in which kNone marks an empty cell, so only areas 0 to
        // 254 can be drawn.
        if (piece.area < 0 || piece.area >= kNone || !piece.mesh) {
            continue;
        }
        const auto a = static_cast<std::size_t>(piece.area);
        // Both vectors grow together because fill() indexes them by area without a check.
        if (areas_.size() <= a) {
            areas_.resize(a + 1);
            speckAreas_.resize(a + 1, 0);
        }
        const std::vector<render::Vertex>& v = piece.mesh->vertices;
        const std::vector<std::uint32_t>& indices = piece.mesh->indices;
        // On a large piece its edge strokes, half a pixel past its fill, would only double
        // the work; on a small one (a peak) they are much of what shows.
        const int mostOffset =
            indices.size() > kManyIndices && hasFill(*piece.mesh) ? 0 : piece.mostOffset;
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            engine::Vec2 corners[3];
            bool shows = true;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t i = indices[t + static_cast<std::size_t>(k)];
                // One failing corner drops the whole triangle. The range check must come first, as
                // the other two read the vertex.
                if (i >= v.size() || v[i].a == 0 || offsetOf(v[i]) > mostOffset) {
                    shows = false;
                    break;
                }
                // The offset is multiplied by offsetUnit and not by the piece's scale, so a stroke
                // keeps its screen width whatever the size of its piece.
                corners[k] = {piece.position.x + v[i].x * piece.scale + v[i].offsetX * offsetUnit,
                              piece.position.y + v[i].y * piece.scale + v[i].offsetY * offsetUnit};
            }
            if (shows) {
                fill(piece.area, corners);
            }
        }
    }
    // Counting waits until all pieces are drawn, because a later piece may take cells from an
    // earlier one.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int o = ownerAt(x, y);
            if (o < 0) {
                continue;
            }
            AreaCells& cells = areas_[static_cast<std::size_t>(o)];
            // The first cell sets the bounds outright: the default rectangle starts at 0, and
            // taking minimums from it would pin x0 and y0 there.
            if (cells.count++ == 0) {
                cells.bounds = {x, y, x, y};
            }
            cells.bounds = {std::min(cells.bounds.x0, x), std::min(cells.bounds.y0, y),
                            std::max(cells.bounds.x1, x), std::max(cells.bounds.y1, y)};
        }
    }
    // The extra first row and column stay zero, so coveredIn() needs no special case at the left
    // and bottom edges.
    const auto w = static_cast<std::size_t>(width_ + 1);
    coveredSums_.assign(w * static_cast<std::size_t>(height_ + 1), 0);
    for (int y = 0; y < height_; ++y) {
        int row = 0;
        for (int x = 0; x < width_; ++x) {
            row += ownerAt(x, y) >= 0 ? 1 : 0;
            const std::size_t at =
                static_cast<std::size_t>(y + 1) * w + static_cast<std::size_t>(x + 1);
            // The sum for the rows below plus this row's count so far.
            coveredSums_[at] = coveredSums_[at - w] + row;
        }
    }
}

// Works in cell units, where the centre of cell (x, y) lies at (x + 0.5, y + 0.5). A triangle may
// be too thin to reach any centre, so its middle is noted as a possible speck before the cells are
// filled.
void PieceRaster::fill(int area, const engine::Vec2 (&corners)[3]) {
    engine::Vec2 c[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = {(corners[k].x - min_.x) / cell_, (corners[k].y - min_.y) / cell_};
    }
    const float doubled = cross(c[0], c[1], c[2]);
    if (doubled == 0) {
        return;
    }
    const engine::Vec2 middle{(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3};
    const auto a = static_cast<std::size_t>(area);
    // Only a middle inside the grid qualifies, and the largest such triangle of the area wins. The
    // speck is noted whether or not the area also gets cells, so the cell count has to tell if it
    // is needed.
    if (middle.x >= 0 && middle.y >= 0 && middle.x < static_cast<float>(width_) &&
        middle.y < static_cast<float>(height_) && std::abs(doubled) > speckAreas_[a]) {
        speckAreas_[a] = std::abs(doubled);
        areas_[a].speck = engine::Vec2{min_.x + middle.x * cell_, min_.y + middle.y * cell_};
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({c[0].y, c[1].y, c[2].y}))));
    const int y1 =
        std::min(height_ - 1, static_cast<int>(std::floor(std::max({c[0].y, c[1].y, c[2].y}))));
    // Row by row: the cells whose centres lie between the two edges the row's centre line
    // crosses.
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (int k = 0; k < 3; ++k) {
            const engine::Vec2 a = c[k], b = c[(k + 1) % 3];
            // Using the same comparison at both ends counts a corner lying exactly on the centre
            // line once, so a crossed row meets two edges. It also leaves out level edges, which
            // would divide by zero below.
            if ((a.y <= py) != (b.y <= py)) {
                const float x = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Picks the cells whose centres lie from left to right: edges at 1.2 and 3.6 give cells 1
        // to 3, with centres 1.5, 2.5 and 3.5.
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(right - 0.5f)));
        std::uint8_t* row = owner_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        for (int x = x0; x <= x1; ++x) {
            row[x] = static_cast<std::uint8_t>(area);
        }
    }
}

int PieceRaster::coveredIn(CellRect r) const {
    r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width_ - 1),
         std::min(r.y1, height_ - 1)};
    // A rectangle wholly outside the grid turns inside out when clipped and must stop here, before
    // its corners are used as indices.
    if (r.count() == 0) {
        return 0;
    }
    const auto w = static_cast<std::size_t>(width_ + 1);
    const auto at = [&](int x, int y) {
        return coveredSums_[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
    };
    // Takes the sum up to the far corner, removes the parts to the left and below, and adds back
    // their overlap, which was removed twice. The cost is the same for any rectangle size.
    return at(r.x1 + 1, r.y1 + 1) - at(r.x0, r.y1 + 1) - at(r.x1 + 1, r.y0) + at(r.x0, r.y0);
}

RasterCell PieceRaster::cellAt(engine::Vec2 p) const {
    // Floor, unlike a plain cast, sends a point just left of the grid to column -1 instead of 0.
    return {static_cast<int>(std::floor((p.x - min_.x) / cell_)),
            static_cast<int>(std::floor((p.y - min_.y) / cell_))};
}

// An unknown index yields a shared empty record. Other references point into the vector that
// sample() rebuilds, so they should not be held across a sampling.
const PieceRaster::AreaCells& PieceRaster::area(int index) const {
    static const AreaCells kNoCells;
    return index >= 0 && static_cast<std::size_t>(index) < areas_.size()
               ? areas_[static_cast<std::size_t>(index)]
               : kNoCells;
}

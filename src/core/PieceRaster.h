#pragma once

#include "engine/Vec.h"
#include "render/Mesh.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

/// One piece as it is drawn: its mesh, where its picture's pivot lies in the world and the
/// picture's scale there.
struct DrawnPiece {
    int area = 0;
    const render::VectorMesh* mesh = nullptr;
    engine::Vec2 position;
    float scale = 1;
    /// Triangles with a corner offset further than this on the screen (steps on either
    /// axis) are left out: 0 samples a fill alone.
    int mostOffset = std::numeric_limits<int>::max();
};

/// The world length of one step of a vertex's screen offset (render::Vertex) on a screen
/// `viewHeight` world units high.
inline float offsetStepLength(float viewHeight) {
    return viewHeight / render::kLineUnitScreenPixels / render::kOffsetStepsPerLineUnit;
}

/// Whether a mesh has a triangle with no screen offset: a filled region, not only strokes (a
/// river's course).
bool hasFill(const render::VectorMesh& mesh);

/// A cell of a PieceRaster: column and row from the bottom left.
struct RasterCell {
    int x = 0;
    int y = 0;
};

/// An inclusive rectangle of cells.
struct CellRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int count() const { return x1 < x0 || y1 < y0 ? 0 : (x1 - x0 + 1) * (y1 - y0 + 1); }
};

/// Pieces as drawn over a rectangle of the world, sampled on square cells: which piece shows
/// at each cell's centre (the last drawn, as it covers the others). Names and markers are
/// placed on it, so that a point taken from a piece's cells lies on what the player sees of
/// that piece.
class PieceRaster {
  public:
    /// Samples `pieces`, in drawing order, over [min, max] with cells of side `cell`.
    /// `offsetUnit`: the world length of one step of a vertex's screen offset, so that fine
    /// strokes (rivers, canals) are sampled as wide as they are drawn. Only triangles whose
    /// every corner shows (alpha above 0) count: a soft band fading out of a water is not
    /// part of it. A large filled piece is sampled by its fill alone.
    void sample(engine::Vec2 min, engine::Vec2 max, float cell, float offsetUnit,
                std::span<const DrawnPiece> pieces);

    int width() const { return width_; }
    int height() const { return height_; }
    float cell() const { return cell_; }
    /// The area shown at a cell, or -1.
    int ownerAt(int x, int y) const {
        const std::uint8_t o = owner_[static_cast<std::size_t>(y * width_ + x)];
        return o == kNone ? -1 : o;
    }
    /// How many cells of `rect` (clipped to the grid) some piece covers.
    int coveredIn(CellRect rect) const;
    engine::Vec2 centreOf(RasterCell c) const {
        return {min_.x + (static_cast<float>(c.x) + 0.5f) * cell_,
                min_.y + (static_cast<float>(c.y) + 0.5f) * cell_};
    }
    /// The cell holding a world point, unclipped.
    RasterCell cellAt(engine::Vec2 p) const;
    /// The cells a world rectangle touches, unclipped.
    CellRect cellsUnder(engine::Vec2 min, engine::Vec2 max) const {
        const RasterCell lo = cellAt(min), hi = cellAt(max);
        return {lo.x, lo.y, hi.x, hi.y};
    }
    CellRect whole() const { return {0, 0, width_ - 1, height_ - 1}; }

    /// What the raster saw of one area.
    struct AreaCells {
        int count = 0;   ///< cells it shows at
        CellRect bounds; ///< their bounds
        /// A point on the area inside the rectangle when it shows at no cell centre: the
        /// middle of its largest triangle there (a tiny area, a hair-thin river).
        std::optional<engine::Vec2> speck;
    };
    /// By area index; empty for an area that was not given.
    const AreaCells& area(int index) const;

  private:
    static constexpr std::uint8_t kNone = 255;
    void fill(int area, const engine::Vec2 (&corners)[3]);

    engine::Vec2 min_;
    float cell_ = 1;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> owner_;
    // Covered cells summed over the rectangle from the origin to each corner, one larger
    // than the grid on both axes.
    std::vector<int> coveredSums_;
    std::vector<AreaCells> areas_;
    std::vector<float> speckAreas_;
};

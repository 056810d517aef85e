#pragma once

#include "core/PieceRaster.h"

#include <vector>

/// One area's cells of a PieceRaster over a rectangle about it: how many of them lie in a
/// rectangle, and how far each lies from the nearest cell that is not the area's (the edge of
/// the rectangle counting as such), in cells.
class AreaField {
  public:
    /// `region` is clipped to the raster.
    void measure(const PieceRaster& raster, int area, CellRect region);

    const CellRect& region() const { return region_; }
    bool owns(int x, int y) const { return distanceAt(x, y) > 0; }
    /// 0 off the area; about the straight distance to its edge on it.
    float distanceAt(int x, int y) const;
    /// The area's cells in `rect`, clipped to the region.
    int ownIn(CellRect rect) const;

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>((y - region_.y0) * (region_.x1 - region_.x0 + 1) +
                                        (x - region_.x0));
    }
    CellRect region_;
    // Chamfer distances in thirds of a cell.
    std::vector<int> distance_;
    std::vector<int> ownSums_;
};

/*
 * Measures one area of a raster once and then answers questions about it from two tables.
 * measure() clips the rectangle and fills both: a distance for each cell, found by a two-pass
 * chamfer transform, and running sums of the area's cells. distanceAt() reads the first table and
 * ownIn() the second, so both speak of the area measured last.
 */
#include "core/AreaField.h"

#include <algorithm>
#include <limits>

namespace {

// The 3-4 chamfer: a step along an axis costs 3, a diagonal step 4.
constexpr int kStraight = 3;
constexpr int kDiagonal = 4;

} // namespace

void AreaField::measure(const PieceRaster& raster, int area, CellRect r) {
    region_ = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, raster.width() - 1),
               std::min(r.y1, raster.height() - 1)};
    const int w = region_.x1 - region_.x0 + 1;
    const int h = region_.y1 - region_.y0 + 1;
    if (region_.count() == 0) {
        distance_.clear();
        ownSums_.clear();
        return;
    }
    // Half the largest int, so that adding a step of 3 or 4 to it cannot overflow.
    constexpr int kFar = std::numeric_limits<int>::max() / 2;
    distance_.assign(static_cast<std::size_t>(w * h), 0);
    // One more row and column than the region: the zeros at the top and left spare the sums and
    // ownIn() a special case at the border.
    ownSums_.assign(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
    for (int y = region_.y0; y <= region_.y1; ++y) {
        int row = 0;
        for (int x = region_.x0; x <= region_.x1; ++x) {
            const bool own = raster.ownerAt(x, y) == area;
            distance_[index(x, y)] = own ? kFar : 0;
            row += own ? 1 : 0;
            const auto at =
                static_cast<std::size_t>((y - region_.y0 + 1) * (w + 1) + (x - region_.x0 + 1));
            // Holds the area's cells above and to the left of this corner: the current row so far
            // plus the total one row up.
            ownSums_[at] = ownSums_[at - static_cast<std::size_t>(w + 1)] + row;
        }
    }
    // Outside the region counts as off the area.
    const auto at = [&](int x, int y) {
        return x < region_.x0 || x > region_.x1 || y < region_.y0 || y > region_.y1
                   ? 0
                   : distance_[index(x, y)];
    };
    // The first pass carries distances from the left and above. In a 3 by 3 block the outer cells
    // get 3 and the middle 6, which distanceAt() gives as 2 cells.
    for (int y = region_.y0; y <= region_.y1; ++y) {
        for (int x = region_.x0; x <= region_.x1; ++x) {
            int& d = distance_[index(x, y)];
            if (d > 0) {
                d = std::min({d, at(x - 1, y) + kStraight, at(x, y - 1) + kStraight,
                              at(x - 1, y - 1) + kDiagonal, at(x + 1, y - 1) + kDiagonal});
            }
        }
    }
    // The second pass must run backwards, so that the neighbours to the right and below are
    // already final when they are read.
    for (int y = region_.y1; y >= region_.y0; --y) {
        for (int x = region_.x1; x >= region_.x0; --x) {
            int& d = distance_[index(x, y)];
            if (d > 0) {
                d = std::min({d, at(x + 1, y) + kStraight, at(x, y + 1) + kStraight,
                              at(x + 1, y + 1) + kDiagonal, at(x - 1, y + 1) + kDiagonal});
            }
        }
    }
}

float AreaField::distanceAt(int x, int y) const {
    if (x < region_.x0 || x > region_.x1 || y < region_.y0 || y > region_.y1) {
        return 0;
    }
    return static_cast<float>(distance_[index(x, y)]) / kStraight;
}

int AreaField::ownIn(CellRect r) const {
    r = {std::max(r.x0, region_.x0), std::max(r.y0, region_.y0), std::min(r.x1, region_.x1),
         std::min(r.y1, region_.y1)};
    if (r.count() == 0) {
        return 0;
    }
    const int w = region_.x1 - region_.x0 + 1;
    const auto at = [&](int x, int y) {
        return ownSums_[static_cast<std::size_t>((y - region_.y0) * (w + 1) + (x - region_.x0))];
    };
    // The upper left corner is taken off twice and so added back. For cells 1 to 2 both ways in a
    // region from 0: at(3, 3) - at(1, 3) - at(3, 1) + at(1, 1).
    return at(r.x1 + 1, r.y1 + 1) - at(r.x0, r.y1 + 1) - at(r.x1 + 1, r.y0) + at(r.x0, r.y0);
}

#pragma once

#include "core/ScreenBox.h"

#include <cstdint>
#include <vector>

/// Boxes put down one by one, and the area a new box shares with them, found through a grid
/// of cells so that only the boxes near it are looked at.
class BoxGrid {
  public:
    /// `cell`: the side of a grid cell in world units, about the size of a box.
    explicit BoxGrid(float cell);

    void clear();
    void add(const ScreenBox& box);
    /// The area `box` shares with the boxes added, summed; once the sum passes `enough` the
    /// rest is not counted.
    float overlap(const ScreenBox& box, float enough) const;

  private:
    template <typename F> void forCells(const ScreenBox& box, F&& visit) const;

    float cell_;
    std::vector<ScreenBox> boxes_;
    // A fixed number of buckets, each holding the boxes of the cells that hash to it.
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::vector<std::uint32_t> used_;
    // Per box, the query that last counted it, so a box in several cells counts once.
    mutable std::vector<std::uint32_t> counted_;
    mutable std::uint32_t query_ = 0;
};

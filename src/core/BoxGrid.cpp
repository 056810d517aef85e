/*
 * Sorts boxes into hashed grid cells, so that an overlap query measures only boxes sharing a
 * bucket with the new one. Distant cells may share a bucket; that costs extra measurements but
 * does not change the sum, which comes from the boxes themselves.
 */
#include "core/BoxGrid.h"

#include <cmath>

namespace {

constexpr std::size_t kBuckets = 1024;

std::size_t bucketOf(long x, long y) {
    const auto h =
        static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u;
    return static_cast<std::size_t>(h % kBuckets);
}

} // namespace

BoxGrid::BoxGrid(float cell) : cell_(cell), buckets_(kBuckets) {}

// Empties just the buckets in use, not all 1024. query_ keeps rising, so the zero marks of boxes
// added later cannot equal a coming query's number.
void BoxGrid::clear() {
    for (const std::uint32_t b : used_) {
        buckets_[b].clear();
    }
    used_.clear();
    boxes_.clear();
    counted_.clear();
}

template <typename F> void BoxGrid::forCells(const ScreenBox& box, F&& visit) const {
    // floor, not a plain cast, keeps cells left of zero apart: with cell 2, x -1 belongs to cell
    // -1, where a cast would give 0.
    const auto x0 = static_cast<long>(std::floor(box.min.x / cell_));
    const auto x1 = static_cast<long>(std::floor(box.max.x / cell_));
    const auto y0 = static_cast<long>(std::floor(box.min.y / cell_));
    const auto y1 = static_cast<long>(std::floor(box.max.y / cell_));
    for (long y = y0; y <= y1; ++y) {
        for (long x = x0; x <= x1; ++x) {
            visit(bucketOf(x, y));
        }
    }
}

void BoxGrid::add(const ScreenBox& box) {
    const auto index = static_cast<std::uint32_t>(boxes_.size());
    boxes_.push_back(box);
    counted_.push_back(0);
    forCells(box, [&](std::size_t b) {
        if (buckets_[b].empty()) {
            used_.push_back(static_cast<std::uint32_t>(b));
        }
        // Two cells of one box can hash to the same bucket. The newest index is the highest, so
        // looking at the back is enough to avoid a duplicate.
        if (buckets_[b].empty() || buckets_[b].back() != index) {
            buckets_[b].push_back(index);
        }
    });
}

float BoxGrid::overlap(const ScreenBox& box, float enough) const {
    ++query_;
    float sum = 0;
    forCells(box, [&](std::size_t b) {
        for (const std::uint32_t i : buckets_[b]) {
            // The sum is tested before each box, so the result may exceed enough and is then only
            // a partial total.
            if (sum > enough || counted_[i] == query_) {
                continue;
            }
            counted_[i] = query_;
            sum += box.overlap(boxes_[i]);
        }
    });
    return sum;
}

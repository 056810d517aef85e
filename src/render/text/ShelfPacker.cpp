/*
 * Fills the square row by row; `insert` only moves forward, so space left in a closed row stays
 * unused until `reset`.
 */
#include "render/text/ShelfPacker.h"

namespace render {

void ShelfPacker::reset() {
    shelfY_ = 0;
    shelfHeight_ = 0;
    cursorX_ = 0;
}

std::optional<ShelfPacker::Rect> ShelfPacker::insert(int width, int height) {
    if (width < 0 || height < 0 || width > size_ || height > size_) {
        return std::nullopt;
    }
    if (cursorX_ + width > size_) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (shelfY_ + height > size_) {
        return std::nullopt;
    }
    const Rect placed{cursorX_, shelfY_, width, height};
    cursorX_ += width;
    // The current row can still grow, as nothing lies below it yet.
    if (height > shelfHeight_) {
        shelfHeight_ = height;
    }
    return placed;
}

} // namespace render

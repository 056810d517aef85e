#pragma once

#include <optional>

namespace render {

/// Packs rectangles into a square texture in rows ("shelves"), left to right, top to bottom.
/// Nothing is ever freed singly: when it is full, the owner starts again with `reset`.
class ShelfPacker {
  public:
    struct Rect {
        int x, y, width, height;
    };

    /// `size` is the texture's side in texels.
    explicit ShelfPacker(int size) : size_(size) {}

    /// A place for a `width` x `height` rectangle, or none when it no longer fits.
    std::optional<Rect> insert(int width, int height);
    /// Forgets every rectangle placed.
    void reset();

    int size() const { return size_; }

  private:
    int size_;
    int shelfY_ = 0;      // top of the current shelf
    int shelfHeight_ = 0; // tallest rectangle on it
    int cursorX_ = 0;     // where the next rectangle on it goes
};

} // namespace render

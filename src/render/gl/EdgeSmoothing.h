#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <string>

namespace render {

/// Antialiasing as a pass over the finished frame, for renderers that multisampling would
/// cost too much (a rasteriser on the CPU): the frame is drawn into a texture, a band of
/// rows at a time, then copied to the real target with pixels on high-contrast edges blended
/// along the edge.
class EdgeSmoothing {
  public:
    EdgeSmoothing();
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    /// Whether its program compiled; when not, `error` says why.
    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }

    /// Pixels [x0, x1) x [y0, y1) of a grid.
    struct Pixels {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    /// Draws the pixels `drawn` of a grid, their bottom-left corner at that of the bound
    /// framebuffer (which may be larger): with a viewport that puts it there.
    using DrawPixels = std::function<void(const Pixels& drawn)>;
    /// How far round a pixel the smoothing reads, in pixels.
    static constexpr int kRead = 4;
    /// Its textures hold this share of a screen's rows, or of its columns (and those read
    /// round them): a screen is smoothed in as many bands.
    static constexpr int kBands = 4;

    /// Sizes its textures for a screen of `width` x `height` pixels: one as wide and a band
    /// of its rows high, one as high and a band of its columns wide; a texture of another
    /// size is let go. While one has none (at first, after `release`), the next `smooth`
    /// that needs it makes it.
    void fit(int width, int height);
    /// Lets go of its textures until the next `smooth`: at rest, drawing nothing, it needs
    /// none.
    void release();
    /// Smooths `area`, pixels of a grid, onto the framebuffer bound now, each pixel moved by
    /// (`shiftX`, `shiftY`) there: at once when it fits one of its textures (a strip a pan
    /// brought into view, as wide or as high as the screen), else a band of rows at a time.
    /// For each part `draw` draws it with the pixels round it that the smoothing reads, as
    /// far as they lie within `bounds` (the grid's pixels that can be drawn). Leaves the
    /// scissor test off.
    void smooth(const Pixels& area, const Pixels& bounds, int shiftX, int shiftY,
                const DrawPixels& draw);

  private:
    /// A texture drawn into and its framebuffer; its size, 0 while it has no storage, and
    /// the size `fit` gives it.
    struct Target {
        GLuint framebuffer = 0, texture = 0;
        int width = 0, height = 0;
        int fittedWidth = 0, fittedHeight = 0;
    };

    /// Gives `target` storage of `width` x `height` pixels.
    static void resize(Target& target, int width, int height);
    /// Gives `target` `width` x `height` pixels at least.
    static void hold(Target& target, int width, int height);
    /// Lets go of `target`'s storage.
    static void release(Target& target);
    /// Makes `width` x `height` pixels of `target` (from its bottom-left corner) the target
    /// of drawing, and notes the framebuffer that was bound, where `finish` draws the result.
    void begin(Target& target, int width, int height);
    /// Draws the smoothed pixels into the framebuffer bound before `begin`, their bottom-left
    /// corner at (`x`, `y`); a scissor set there keeps them to a part.
    void finish(int x, int y);

    GLuint program_ = 0;
    GLint texel_ = -1, extent_ = -1, last_ = -1;
    GLuint corners_ = 0;
    Target rows_, columns_;
    const Target* drawing_ = nullptr; // since `begin`
    GLint target_ = 0;
    int width_ = 0, height_ = 0; // the part being drawn
    std::string error_;
};

} // namespace render

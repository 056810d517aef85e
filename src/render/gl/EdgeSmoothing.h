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
    /// Its texture holds this share of a screen's rows (and those read round them): a
    /// screen is smoothed in as many bands.
    static constexpr int kBands = 4;

    /// Sizes its texture for a screen of `width` x `height` pixels: as wide, and a band of
    /// its rows high; a texture of another size is let go. While it has none (at first,
    /// after `release`), the next `smooth` makes it.
    void fit(int width, int height);
    /// Lets go of its texture until the next `smooth`: at rest, drawing nothing, it needs
    /// none.
    void release();
    /// Smooths `area`, pixels of a grid, onto the framebuffer bound now, each pixel moved by
    /// (`shiftX`, `shiftY`) there; a band of rows at a time, so that its texture holds only
    /// a part of a screen. For each band `draw` draws it with the pixels round it that the
    /// smoothing reads, as far as they lie within `bounds` (the grid's pixels that can be
    /// drawn). Leaves the scissor test off.
    void smooth(const Pixels& area, const Pixels& bounds, int shiftX, int shiftY,
                const DrawPixels& draw);

  private:
    GLuint program_ = 0;
    GLint texel_ = -1, extent_ = -1, last_ = -1;
    GLuint corners_ = 0;
    GLuint framebuffer_ = 0, texture_ = 0;
    GLint target_ = 0;
    /// Gives its texture `width` x `height` pixels.
    void resize(int width, int height);
    /// Gives its texture `width` x `height` pixels at least.
    void hold(int width, int height);
    /// Makes `width` x `height` pixels of its own texture (from its bottom-left corner) the
    /// target of drawing, and notes the framebuffer that was bound, where `finish` draws the
    /// result.
    void begin(int width, int height);
    /// Draws the smoothed pixels into the framebuffer bound before `begin`, their bottom-left
    /// corner at (`x`, `y`); a scissor set there keeps them to a part.
    void finish(int x, int y);

    int textureWidth_ = 0, textureHeight_ = 0; // the texture's size; 0: none
    int fittedWidth_ = 0, fittedHeight_ = 0;   // as the screen last fitted needs
    int width_ = 0, height_ = 0;               // the part being drawn
    std::string error_;
};

} // namespace render

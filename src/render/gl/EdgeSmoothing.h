#pragma once

#include <GLES2/gl2.h>

#include <string>

namespace render {

/// Antialiasing as a pass over the finished frame, for renderers that multisampling would
/// cost too much (a rasteriser on the CPU): the frame is drawn into a texture, then copied
/// to the real target with pixels on high-contrast edges blended along the edge.
class EdgeSmoothing {
  public:
    EdgeSmoothing();
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    /// Whether its program compiled; when not, `error` says why.
    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }

    /// Sizes its texture for a screen of `width` x `height` pixels, the most it draws at
    /// once; a texture of another size is let go. While it has none (at first, after
    /// `release`), the next `begin` makes it.
    void fit(int width, int height);
    /// Lets go of its texture, a screen's worth of memory, until the next `begin`: at rest,
    /// drawing nothing, it needs none.
    void release();
    /// Makes `width` x `height` pixels of its own texture (from its bottom-left corner) the
    /// target of drawing, and notes the framebuffer that was bound, where `finish` draws the
    /// result.
    void begin(int width, int height);
    /// Draws the smoothed pixels into the framebuffer bound before `begin`, their bottom-left
    /// corner at (`x`, `y`); a scissor set there keeps them to a part.
    void finish(int x = 0, int y = 0);

  private:
    GLuint program_ = 0;
    GLint texel_ = -1, extent_ = -1, last_ = -1;
    GLuint corners_ = 0;
    GLuint framebuffer_ = 0, texture_ = 0;
    GLint target_ = 0;
    /// Gives its texture `width` x `height` pixels.
    void resize(int width, int height);

    int textureWidth_ = 0, textureHeight_ = 0; // the texture's size; 0: none
    int screenWidth_ = 0, screenHeight_ = 0;   // the screen's, as last fitted
    int width_ = 0, height_ = 0;               // the part being drawn
    std::string error_;
};

} // namespace render

#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace render {

/// An off-screen multisampled framebuffer that can be read back, for screenshots. It needs
/// OpenGL ES 3.0 entry points (multisampled renderbuffers, blits), which desktop drivers
/// give an ES 2 context too; the web build has no use for it.
class MultisampleTarget {
  public:
    /// `samples` 0 makes a plain framebuffer.
    MultisampleTarget(int width, int height, int samples);
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    /// Whether both framebuffers are complete; when not, `error` says why.
    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// Makes it the target of drawing.
    void bind() const;
    /// Resolves the samples and reads the image: RGB bytes, rows top to bottom.
    std::vector<std::uint8_t> readRgb() const;

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    GLuint sampled_ = 0, sampledColor_ = 0;
    GLuint resolved_ = 0, resolvedColor_ = 0;
    std::string error_;
};

} // namespace render

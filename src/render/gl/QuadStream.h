#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace render {

class GlProgram;
struct FrameStats;

/// A corner of a streamed quad: world position, texture coordinates, colour, shader mode.
struct QuadVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
    float mode;
};

/// Quads (glyphs, raster regions) gathered in world units and drawn together, one draw per
/// run of quads that share a texture.
class QuadStream {
  public:
    QuadStream();
    ~QuadStream();
    QuadStream(const QuadStream&) = delete;
    QuadStream& operator=(const QuadStream&) = delete;

    /// Makes `texture` the one the next quads use, drawing what was gathered with another.
    void useTexture(GLuint texture, const GlProgram& program, FrameStats& stats);
    /// Adds a quad, corners in order top-left, top-right, bottom-right, bottom-left.
    void add(const QuadVertex (&corners)[4], const GlProgram& program, FrameStats& stats);
    /// Draws what was gathered.
    void flush(const GlProgram& program, FrameStats& stats);

  private:
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint texture_ = 0;
    std::vector<QuadVertex> vertices_;
};

} // namespace render

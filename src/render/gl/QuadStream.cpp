/*
 * Gathers quads on the CPU and draws each batch with one indexed call. Callers choose a texture,
 * add quads and finish with a flush, without which the last ones stay in vertices_ undrawn. A
 * batch is also drawn early when the texture changes or the indices run out. The index buffer is
 * filled once, since every batch starts at vertex 0 and repeats the same pattern.
 */
#include "render/gl/QuadStream.h"

#include "render/gl/GlProgram.h"
#include "render/gl/GlRenderer.h"

#include <cstddef>

namespace render {

namespace {
// 16-bit indices reach 65536 vertices: 16384 quads a draw.
constexpr std::size_t kMaxQuads = 16384;
} // namespace

QuadStream::QuadStream() {
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6 and 4,
        // 6, 7. The last quad starts at 16383 * 4 = 65532, so its last corner, 65535, just fits a
        // GLushort.
        for (GLushort corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(base + corner));
        }
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    vertices_.reserve(4096);
}

QuadStream::~QuadStream() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void QuadStream::useTexture(GLuint texture, const GlProgram& program, FrameStats& stats) {
    if (texture != texture_) {
        // Has to come before texture_ changes, because flush binds texture_ for all the quads
        // gathered so far.
        flush(program, stats);
        texture_ = texture;
    }
}

void QuadStream::add(const QuadVertex (&corners)[4], const GlProgram& program, FrameStats& stats) {
    // Emptying a full batch first keeps every vertex within reach of the fixed index buffer.
    if (vertices_.size() >= kMaxQuads * 4) {
        flush(program, stats);
    }
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

void QuadStream::flush(const GlProgram& program, FrameStats& stats) {
    if (vertices_.empty()) {
        return;
    }
    // Offset 0 and scale 1 replace the transform a vector run may have left in the program.
    program.setTransform(0, 0, 1, 1);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A fresh store each time lets the driver keep drawing from the last one meanwhile.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    // While a buffer is bound, GL takes this pointer as a byte offset into it.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kColor);
    glEnableVertexAttribArray(GlProgram::kTexCoord);
    glEnableVertexAttribArray(GlProgram::kMode);
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(QuadVertex, x)));
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(QuadVertex, u)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(QuadVertex, r)));
    glVertexAttribPointer(GlProgram::kMode, 1, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(QuadVertex, mode)));
    // Quads are placed in world units as they are: no screen offset.
    glDisableVertexAttribArray(GlProgram::kOffset);
    glVertexAttrib2f(GlProgram::kOffset, 0, 0);
    // Four vertices make six indices: 12 vertices are 3 quads, drawn with 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    ++stats.drawCalls;
    stats.verticesUploaded += vertices_.size();
    // Keeps the capacity for the next batch; texture_ stays too, so quads with the same texture
    // can follow directly.
    vertices_.clear();
}

} // namespace render

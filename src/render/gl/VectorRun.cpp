/*
 * Keeps the merged vertices and indices of a run in two GPU buffers and draws them, uploading only
 * what differs from the last call. draw compares the items with placements_, the record of what
 * the buffers hold: other meshes cause a rebuild, a changed relative placement or tint rewrites
 * that item's vertices, and a move of the whole run only changes the transform. The buffers,
 * placements_ and indexCount_ therefore have to change together.
 */
#include "render/gl/VectorRun.h"

#include "render/gl/GlProgram.h"
#include "render/gl/GlRenderer.h"
#include "render/gl/RunPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace render {

namespace {

// A multiple of 3, so no triangle is split between two draws.
constexpr std::size_t kIndicesPerPart = 3 * 32768;

// Clamped before the cast, which would otherwise wrap: 200 * 1.5 = 300 becomes 255, not 44. Halves
// round up: 101 * 0.5 = 50.5 becomes 51.
std::uint8_t tinted(std::uint8_t channel, float tint) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel * tint, 0.f, 255.f)));
}

} // namespace

VectorRun::VectorRun() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

// Leaves `other` with buffer names of 0, so its destructor deletes nothing and each buffer has one
// owner. moved_ is only scratch space and starts empty.
VectorRun::VectorRun(VectorRun&& other) noexcept
    : vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)), placements_(std::move(other.placements_)),
      indexCount_(std::exchange(other.indexCount_, 0)) {}

VectorRun::~VectorRun() {
    if (vertexBuffer_) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

// firstVertex is 0 for now; the caller fills in the item's real place in the buffer.
VectorRun::Placement VectorRun::relative(const DrawItem& item, const DrawItem& anchor) {
    return {placementIn(item, anchor), item.mesh, 0};
}

// `out` needs room for all the mesh's vertices. With p.x = 10 and p.scaleX = 2, a vertex at x = 3
// lands at 16; the offsets are copied without scaling.
void VectorRun::writeVertices(const Placement& p, Vertex* out) {
    for (const Vertex& v : p.mesh->vertices) {
        *out++ = {p.x + p.scaleX * v.x,
                  p.y + p.scaleY * v.y,
                  tinted(v.r, p.tint.r),
                  tinted(v.g, p.tint.g),
                  tinted(v.b, p.tint.b),
                  tinted(v.a, p.tint.a),
                  v.offsetX,
                  v.offsetY};
    }
}

void VectorRun::rebuild(std::span<const DrawItem> items, const DrawItem& anchor,
                        FrameStats& stats) {
    // Built here and let go once uploaded: the driver keeps its own copy.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    placements_.clear();
    for (const DrawItem& item : items) {
        Placement p = relative(item, anchor);
        p.firstVertex = static_cast<std::uint32_t>(vertices.size());
        vertices.resize(vertices.size() + item.mesh->vertices.size());
        for (std::uint32_t index : item.mesh->indices) {
            // Mesh indices count from the mesh's own first vertex: after 100 earlier vertices,
            // index 2 becomes 102.
            indices.push_back(p.firstVertex + index);
        }
        // The address is taken after the resize, which may have moved the storage.
        writeVertices(p, vertices.data() + p.firstVertex);
        placements_.push_back(p);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    indexCount_ = indices.size();
    stats.verticesUploaded += vertices.size();
}

void VectorRun::draw(std::span<const DrawItem> items, const GlProgram& program, FrameStats& stats,
                     Handover handover) {
    // `items` must not be empty: the first one anchors all the others.
    const DrawItem& anchor = items.front();
    bool sameMeshes = items.size() == placements_.size();
    for (std::size_t i = 0; sameMeshes && i < items.size(); ++i) {
        // Compared by address and position in the run, so the same meshes in another order are
        // rebuilt too.
        sameMeshes = items[i].mesh == placements_[i].mesh;
    }
    if (!sameMeshes) {
        rebuild(items, anchor, stats);
    } else {
        // Rewrite and upload the items that moved on their own.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The first item is its own anchor and stays at 0, 0. When it alone moves, the others
            // change relative to it and are rewritten instead.
            Placement now = relative(items[i], anchor);
            Placement& was = placements_[i];
            if (!samePlacement(now, was)) {
                now.firstVertex = was.firstVertex;
                // The record changes only along with the buffer. Smaller drifts are thus measured
                // from what was uploaded and cannot add up unnoticed over many frames.
                was = now;
                moved_.resize(was.mesh->vertices.size());
                writeVertices(was, moved_.data());
                glBufferSubData(
                    GL_ARRAY_BUFFER, static_cast<GLintptr>(was.firstVertex * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(moved_.size() * sizeof(Vertex)), moved_.data());
                stats.verticesUploaded += moved_.size();
            }
        }
        // rebuild leaves its index buffer bound; this path has to bind it for the draw below.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    }
    if (indexCount_ == 0) {
        return;
    }
    // Undoes placementIn, so the scale must pass through the same nonZeroScale. With the anchor at
    // 100 and scale 2, an item at 110 is stored at 5 and drawn at 100 + 2 * 5 = 110.
    program.setTransform(anchor.x, anchor.y, nonZeroScale(anchor.scaleX),
                         nonZeroScale(anchor.scaleY));
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kColor);
    glEnableVertexAttribArray(GlProgram::kOffset);
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    // Not normalised: an offset byte of -3 reaches the shader as -3.0.
    glVertexAttribPointer(GlProgram::kOffset, 2, GL_BYTE, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, offsetX)));
    // Meshes have no texture: both attributes are constants for the whole draw.
    glDisableVertexAttribArray(GlProgram::kTexCoord);
    glDisableVertexAttribArray(GlProgram::kMode);
    glVertexAttrib2f(GlProgram::kTexCoord, 0, 0);
    glVertexAttrib1f(GlProgram::kMode, GlProgram::kModeSolid);
    // 32-bit indices (OES_element_index_uint, which the renderer checks for): a run may hold
    // the whole map and every piece, far more than 65536 vertices.
    const std::size_t part = handover == Handover::AtOnce ? indexCount_ : kIndicesPerPart;
    for (std::size_t first = 0; first < indexCount_; first += part) {
        // The last part takes what is left: 210000 indices go as 98304, 98304 and 13392.
        const std::size_t count = std::min(part, indexCount_ - first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        // A flush splits the frame's work for the rasteriser, which costs: only between parts.
        if (handover == Handover::InParts && first + count < indexCount_) {
            glFlush();
        } else if (handover == Handover::InFinishedParts) {
            // Waits after the last part as well, so no triangles of this run are still held on
            // return.
            glFinish();
        }
    }
    // Counts one for the run, however many parts it was drawn in.
    ++stats.drawCalls;
}

} // namespace render

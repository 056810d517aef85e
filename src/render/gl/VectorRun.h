#pragma once

#include "render/DrawList.h"
#include "render/gl/RunPlacement.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <span>
#include <vector>

namespace render {

class GlProgram;
struct FrameStats;

/// Consecutive vector items drawn with one call from buffers that stay on the GPU. Vertices
/// are kept relative to the run's first item, so a run that moves and scales as a whole
/// (the map with its pieces, while panning or pinching) only changes one uniform; an item
/// that moves on its own is rewritten alone, and a run is rebuilt when its meshes change.
class VectorRun {
  public:
    VectorRun();
    ~VectorRun();
    VectorRun(const VectorRun&) = delete;
    VectorRun& operator=(const VectorRun&) = delete;
    VectorRun(VectorRun&& other) noexcept;
    VectorRun& operator=(VectorRun&&) = delete;

    /// How the triangles go to the driver. A rasteriser on the CPU holds every triangle it
    /// has binned until it has drawn them, tens of megabytes for a full board at once.
    enum class Handover {
        AtOnce,
        InParts,         // a large run flushed between parts: drawn while the next is binned
        InFinishedParts, // each part drawn before the next is binned: one part held
    };

    /// Draws `items` (all of kind Vector), updating the buffers as little as it can.
    void draw(std::span<const DrawItem> items, const GlProgram& program, FrameStats& stats,
              Handover handover = Handover::AtOnce);

  private:
    struct Placement : RunPlacement {
        const VectorMesh* mesh;
        std::uint32_t firstVertex;
    };
    static Placement relative(const DrawItem& item, const DrawItem& anchor);
    /// Writes `placement`'s vertices, placed and tinted, from `out` on.
    static void writeVertices(const Placement& placement, Vertex* out);
    void rebuild(std::span<const DrawItem> items, const DrawItem& anchor, FrameStats& stats);

    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<Placement> placements_;
    std::size_t indexCount_ = 0;
    std::vector<Vertex> moved_; // the vertices of an item being rewritten
};

} // namespace render

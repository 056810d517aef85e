#pragma once

#include "render/DrawList.h"
#include "render/gl/RunPlacement.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace render {

class GlProgram;
struct FrameStats;

/// What of a run is seen: a rectangle in world units, and the world units of a line unit
/// (outlines reach past their vertices by line units).
struct RunWindow {
    float left = 0, bottom = 0, right = 0, top = 0;
    float lineUnit = 0;
};

/// Consecutive vector items drawn from buffers that stay on the GPU. Vertices are kept
/// relative to the run's first item, so a run that moves and scales as a whole (the map with
/// its pieces, while panning or pinching) only changes one uniform. Each item keeps its
/// place in the buffers while it is drawn: an item that comes into view is added, one that
/// moves on its own is rewritten alone, and the buffers are laid out again when what left
/// them outweighs what is drawn. Triangles are kept in groups with their bounds, and groups
/// wholly outside the window drawn are not handed to the driver.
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

    /// Draws `items` (all of kind Vector) as far as they lie in `window`, updating the
    /// buffers as little as it can. `handOverPart`, where given, hands each part InParts over
    /// in place of a flush.
    void draw(std::span<const DrawItem> items, const RunWindow& window, const GlProgram& program,
              FrameStats& stats, Handover handover = Handover::AtOnce,
              const std::function<void()>& handOverPart = {});

  private:
    /// Triangles in a row of the index buffer, and what their vertices cover in the run's
    /// units, with the most offset steps any of them has.
    struct Group {
        float left, bottom, right, top;
        int reach;
        std::uint32_t firstIndex, indexCount;
    };
    /// An item's place in the buffers.
    struct Slot : RunPlacement {
        const VectorMesh* mesh = nullptr;
        std::uint32_t firstVertex = 0, firstIndex = 0;
        std::uint32_t page = 0; // of kPageVertices vertices that its indices count from
        std::uint32_t firstGroup = 0, groupCount = 0;
        bool drawn = false; // by an item of this frame
    };
    /// A row of indices to draw.
    struct Span {
        std::uint32_t first, count, page;
    };

    /// Uploads `slot`'s vertices, placed and tinted, and works out its groups' bounds.
    void uploadVertices(const Slot& slot, FrameStats& stats);
    /// Uploads `slot`'s indices, counted from the first vertex of its page.
    void uploadIndices(const Slot& slot);
    template <typename Index> void uploadIndicesAs(const Slot& slot);
    /// The first vertex of `page`.
    std::size_t pageStart(std::uint32_t page) const;
    std::size_t indexBytes() const { return wide_ ? 4 : 2; }
    /// Points the vertex attributes at the buffer from `firstVertex` on.
    void pointAttributesAt(std::size_t firstVertex) const;
    /// The slot each item is drawn from, adding or rewriting what it must; false when the
    /// buffers are full.
    bool assign(std::span<const DrawItem> items, const DrawItem& anchor, FrameStats& stats);
    /// Lays the buffers out again with `items` alone, in their order.
    void rebuild(std::span<const DrawItem> items, const DrawItem& anchor, FrameStats& stats);
    /// Appends a slot for `placement` of `mesh`, uploading it; false when it does not fit.
    bool append(const RunPlacement& placement, const VectorMesh& mesh, FrameStats& stats);
    /// The rows of indices of this frame's items that reach into `window`, in order.
    void gather(const DrawItem& anchor, const RunWindow& window);

    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    std::size_t verticesUsed_ = 0, indicesUsed_ = 0;
    bool wide_ = false; // 32-bit indices over one page
    std::vector<Slot> slots_;
    std::vector<Group> groups_;
    std::unordered_map<const VectorMesh*, std::vector<std::uint32_t>> slotsByMesh_;
    std::vector<std::uint32_t> order_; // this frame's items' slots
    std::vector<Span> spans_;
    std::vector<Vertex> staged_;           // a part of a slot's vertices on its way up
    std::vector<std::byte> stagedIndices_; // and of its indices, as 16- or 32-bit ones
};

} // namespace render

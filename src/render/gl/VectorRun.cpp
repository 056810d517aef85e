#include "render/gl/VectorRun.h"

#include "render/gl/GlProgram.h"
#include "render/gl/GlRenderer.h"
#include "render/gl/RunPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace render {

namespace {

// Triangles in a part handed over to the rasteriser: it holds each part's bins (about a
// hundred bytes a triangle) until the part is drawn, and more parts cost a full board's
// frame little.
constexpr std::size_t kIndicesPerPart = 3 * 4096;
// Triangles whose bounds are tested together: a few hundred make a country's coast a handful
// of groups, and the whole board a few hundred.
constexpr std::uint32_t kIndicesPerGroup = 3 * 256;
constexpr std::uint32_t kMostSkippedIndices = 8 * kIndicesPerGroup;
constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
// What is placed and handed to the driver at a time: the driver keeps its own copy of the
// buffers, and a staging copy of the whole map would stand beside it.
constexpr std::size_t kStagedVertices = 4096;
constexpr std::size_t kStagedIndices = 3 * 4096;
// Vertices a 16-bit index reaches: the buffers are laid out in pages of so many, each drawn
// with the attributes pointed at its start, so that an index takes two bytes, not four.
constexpr std::size_t kPageVertices = 65536;
// Vertices no longer drawn that the buffers keep before they are laid out again.
constexpr std::size_t kSpareVertices = 65536;

// Clamped before the cast, which would otherwise wrap: 200 * 1.5 = 300 becomes 255, not 44. Halves
// round up: 101 * 0.5 = 50.5 becomes 51.
std::uint8_t tinted(std::uint8_t channel, float tint) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel * tint, 0.f, 255.f)));
}

// Where a slot of `count` vertices goes at or after `used`: on the page where it begins,
// if it fits there whole.
std::size_t slotStart(std::size_t used, std::size_t count, bool wide) {
    if (wide || used % kPageVertices + count <= kPageVertices) {
        return used;
    }
    return (used / kPageVertices + 1) * kPageVertices;
}

std::uint32_t groupsOf(const VectorMesh& mesh) {
    return static_cast<std::uint32_t>((mesh.indices.size() + kIndicesPerGroup - 1) /
                                      kIndicesPerGroup);
}

} // namespace

VectorRun::VectorRun() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

VectorRun::VectorRun(VectorRun&& other) noexcept
    : vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      vertexCapacity_(std::exchange(other.vertexCapacity_, 0)),
      indexCapacity_(std::exchange(other.indexCapacity_, 0)),
      verticesUsed_(std::exchange(other.verticesUsed_, 0)),
      indicesUsed_(std::exchange(other.indicesUsed_, 0)), wide_(other.wide_),
      slots_(std::move(other.slots_)), groups_(std::move(other.groups_)),
      slotsByMesh_(std::move(other.slotsByMesh_)) {}

VectorRun::~VectorRun() {
    if (vertexBuffer_) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

void VectorRun::uploadVertices(const Slot& slot, FrameStats& stats) {
    const std::vector<Vertex>& vertices = slot.mesh->vertices;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (std::size_t first = 0; first < vertices.size(); first += kStagedVertices) {
        const std::size_t count = std::min(kStagedVertices, vertices.size() - first);
        staged_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& v = vertices[first + i];
            staged_[i] = {slot.placedX(v.x),
                          slot.placedY(v.y),
                          tinted(v.r, slot.tint.r),
                          tinted(v.g, slot.tint.g),
                          tinted(v.b, slot.tint.b),
                          tinted(v.a, slot.tint.a),
                          v.offsetX,
                          v.offsetY};
        }
        glBufferSubData(GL_ARRAY_BUFFER,
                        static_cast<GLintptr>((slot.firstVertex + first) * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(count * sizeof(Vertex)), staged_.data());
    }
    stats.verticesUploaded += vertices.size();
    const std::vector<std::uint32_t>& indices = slot.mesh->indices;
    for (std::uint32_t g = 0; g < slot.groupCount; ++g) {
        Group& group = groups_[slot.firstGroup + g];
        const std::uint32_t from = g * kIndicesPerGroup;
        const auto to = static_cast<std::uint32_t>(
            std::min<std::size_t>(from + kIndicesPerGroup, indices.size()));
        group = {std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::lowest(),
                 std::numeric_limits<float>::lowest(),
                 0,
                 slot.firstIndex + from,
                 to - from};
        for (std::uint32_t i = from; i < to; ++i) {
            const Vertex& v = vertices[indices[i]];
            const float x = slot.placedX(v.x), y = slot.placedY(v.y);
            group.left = std::min(group.left, x);
            group.right = std::max(group.right, x);
            group.bottom = std::min(group.bottom, y);
            group.top = std::max(group.top, y);
            group.reach =
                std::max({group.reach, std::abs(int{v.offsetX}), std::abs(int{v.offsetY})});
        }
    }
}

void VectorRun::uploadIndices(const Slot& slot) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    if (wide_) {
        uploadIndicesAs<std::uint32_t>(slot);
    } else {
        uploadIndicesAs<std::uint16_t>(slot);
    }
}

template <typename Index> void VectorRun::uploadIndicesAs(const Slot& slot) {
    const std::vector<std::uint32_t>& indices = slot.mesh->indices;
    const std::uint32_t base = slot.firstVertex - pageStart(slot.page);
    for (std::size_t first = 0; first < indices.size(); first += kStagedIndices) {
        const std::size_t count = std::min(kStagedIndices, indices.size() - first);
        stagedIndices_.resize(count * sizeof(Index));
        auto* out = reinterpret_cast<Index*>(stagedIndices_.data());
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<Index>(base + indices[first + i]);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLintptr>((slot.firstIndex + first) * sizeof(Index)),
                        static_cast<GLsizeiptr>(count * sizeof(Index)), out);
    }
}

std::size_t VectorRun::pageStart(std::uint32_t page) const {
    return wide_ ? 0 : page * kPageVertices;
}

bool VectorRun::append(const RunPlacement& placement, const VectorMesh& mesh, FrameStats& stats) {
    const std::size_t vertices = mesh.vertices.size(), indices = mesh.indices.size();
    const std::size_t start = slotStart(verticesUsed_, vertices, wide_);
    if ((!wide_ && vertices > kPageVertices) || start + vertices > vertexCapacity_ ||
        indicesUsed_ + indices > indexCapacity_) {
        return false;
    }
    Slot slot;
    static_cast<RunPlacement&>(slot) = placement;
    slot.mesh = &mesh;
    slot.firstVertex = static_cast<std::uint32_t>(start);
    slot.page = wide_ ? 0 : static_cast<std::uint32_t>(start / kPageVertices);
    slot.firstIndex = static_cast<std::uint32_t>(indicesUsed_);
    slot.firstGroup = static_cast<std::uint32_t>(groups_.size());
    slot.groupCount = groupsOf(mesh);
    slot.drawn = true;
    groups_.resize(groups_.size() + slot.groupCount);
    uploadVertices(slot, stats);
    uploadIndices(slot);
    verticesUsed_ = start + vertices;
    indicesUsed_ += indices;
    slotsByMesh_[&mesh].push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.push_back(slot);
    return true;
}

bool VectorRun::assign(std::span<const DrawItem> items, const DrawItem& anchor, FrameStats& stats) {
    for (Slot& slot : slots_) {
        slot.drawn = false;
    }
    order_.assign(items.size(), kNoSlot);
    // Items where they were first, so that none takes another's place.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RunPlacement placement = placementIn(items[i], anchor);
        for (const std::uint32_t s : slotsByMesh_[items[i].mesh]) {
            if (!slots_[s].drawn && samePlacement(slots_[s], placement)) {
                slots_[s].drawn = true;
                order_[i] = s;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (order_[i] != kNoSlot) {
            continue;
        }
        const RunPlacement placement = placementIn(items[i], anchor);
        const std::vector<std::uint32_t>& same = slotsByMesh_[items[i].mesh];
        const auto free = std::find_if(same.begin(), same.end(),
                                       [&](std::uint32_t s) { return !slots_[s].drawn; });
        if (free == same.end()) {
            if (!append(placement, *items[i].mesh, stats)) {
                return false;
            }
            order_[i] = static_cast<std::uint32_t>(slots_.size() - 1);
            continue;
        }
        // Moved on its own: rewritten where it was.
        Slot& slot = slots_[*free];
        static_cast<RunPlacement&>(slot) = placement;
        slot.drawn = true;
        order_[i] = *free;
        uploadVertices(slot, stats);
    }
    return true;
}

void VectorRun::rebuild(std::span<const DrawItem> items, const DrawItem& anchor,
                        FrameStats& stats) {
    // 32-bit indices only where a mesh is too large for a page (the whole map in detail).
    wide_ = std::any_of(items.begin(), items.end(), [](const DrawItem& item) {
        return item.mesh->vertices.size() > kPageVertices;
    });
    std::size_t vertices = 0, indices = 0;
    for (const DrawItem& item : items) {
        vertices =
            slotStart(vertices, item.mesh->vertices.size(), wide_) + item.mesh->vertices.size();
        indices += item.mesh->indices.size();
    }
    // Room for what comes into view while panning, before the next lay-out.
    vertexCapacity_ = vertices + vertices / 8;
    indexCapacity_ = indices + indices / 8;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)),
                 nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_ * indexBytes()),
                 nullptr, GL_STATIC_DRAW);
    verticesUsed_ = indicesUsed_ = 0;
    slots_.clear();
    groups_.clear();
    slotsByMesh_.clear();
    order_.clear();
    for (const DrawItem& item : items) {
        append(placementIn(item, anchor), *item.mesh, stats);
        order_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
    }
}

void VectorRun::gather(const DrawItem& anchor, const RunWindow& window) {
    // The window in the run's units, and an offset step's reach in them.
    const float sx = nonZeroScale(anchor.scaleX), sy = nonZeroScale(anchor.scaleY);
    const float x0 = (window.left - anchor.x) / sx, x1 = (window.right - anchor.x) / sx;
    const float y0 = (window.bottom - anchor.y) / sy, y1 = (window.top - anchor.y) / sy;
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    const float stepX = window.lineUnit / kOffsetStepsPerLineUnit / std::abs(sx);
    const float stepY = window.lineUnit / kOffsetStepsPerLineUnit / std::abs(sy);
    spans_.clear();
    for (const std::uint32_t s : order_) {
        const Slot& slot = slots_[s];
        for (std::uint32_t g = slot.firstGroup; g < slot.firstGroup + slot.groupCount; ++g) {
            const Group& group = groups_[g];
            const float reachX = stepX * static_cast<float>(group.reach);
            const float reachY = stepY * static_cast<float>(group.reach);
            if (group.right + reachX < left || group.left - reachX > right ||
                group.top + reachY < bottom || group.bottom - reachY > top) {
                continue;
            }
            // A few groups of the item out of view are drawn with those round them, for one
            // call less.
            Span* last = spans_.empty() ? nullptr : &spans_.back();
            const std::uint32_t end = last ? last->first + last->count : 0;
            if (last && last->page == slot.page &&
                (group.firstIndex == end || (group.firstIndex > end && end > slot.firstIndex &&
                                             group.firstIndex <= end + kMostSkippedIndices))) {
                last->count = group.firstIndex + group.indexCount - last->first;
            } else {
                spans_.push_back({group.firstIndex, group.indexCount, slot.page});
            }
        }
    }
}

void VectorRun::pointAttributesAt(std::size_t firstVertex) const {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const std::size_t at = firstVertex * sizeof(Vertex);
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(at + offsetof(Vertex, x)));
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(at + offsetof(Vertex, r)));
    glVertexAttribPointer(GlProgram::kOffset, 2, GL_BYTE, GL_FALSE, stride,
                          reinterpret_cast<const void*>(at + offsetof(Vertex, offsetX)));
}

void VectorRun::draw(std::span<const DrawItem> items, const RunWindow& window,
                     const GlProgram& program, FrameStats& stats, Handover handover,
                     const std::function<void()>& handOverPart) {
    // A texture's part with nothing still in it (every item of the run moved) draws nothing.
    if (items.empty()) {
        return;
    }
    const DrawItem& anchor = items.front();
    std::size_t live = 0;
    for (const DrawItem& item : items) {
        live += item.mesh->vertices.size();
    }
    // Laid out again when it is full, or when what is no longer drawn outweighs what is.
    if (!assign(items, anchor, stats) || verticesUsed_ > 2 * live + kSpareVertices) {
        rebuild(items, anchor, stats);
    }
    gather(anchor, window);
    if (spans_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    program.setTransform(anchor.x, anchor.y, nonZeroScale(anchor.scaleX),
                         nonZeroScale(anchor.scaleY));
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kColor);
    glEnableVertexAttribArray(GlProgram::kOffset);
    // Meshes have no texture: both attributes are constants for the whole draw.
    glDisableVertexAttribArray(GlProgram::kTexCoord);
    glDisableVertexAttribArray(GlProgram::kMode);
    glVertexAttrib2f(GlProgram::kTexCoord, 0, 0);
    glVertexAttrib1f(GlProgram::kMode, GlProgram::kModeSolid);
    // 32-bit indices need OES_element_index_uint, which the renderer checks for.
    const GLenum indexType = wide_ ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    std::size_t inPart = 0;
    std::optional<std::uint32_t> page;
    for (const Span& span : spans_) {
        if (span.page != page) {
            page = span.page;
            pointAttributesAt(pageStart(span.page));
        }
        for (std::size_t first = span.first, end = span.first + span.count; first < end;) {
            const std::size_t count = handover == Handover::AtOnce
                                          ? end - first
                                          : std::min(end - first, kIndicesPerPart - inPart);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), indexType,
                           reinterpret_cast<const void*>(first * indexBytes()));
            first += count;
            inPart += count;
            if (handover == Handover::AtOnce || inPart < kIndicesPerPart) {
                continue;
            }
            inPart = 0;
            // A flush splits the frame's work for the rasteriser, which costs: only between
            // parts.
            if (handover == Handover::InFinishedParts) {
                glFinish();
            } else if (handOverPart) {
                handOverPart();
            } else {
                glFlush();
            }
        }
    }
    if (handover == Handover::InFinishedParts && inPart > 0) {
        glFinish();
    }
    // One run, however many rows of it were drawn.
    ++stats.drawCalls;
}

} // namespace render

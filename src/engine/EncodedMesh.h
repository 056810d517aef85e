#pragma once

#include "engine/Vec.h"
#include "render/Mesh.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// One mesh of a .tgv file with its counts checked and its data still encoded: where its
/// two blocks lie in the file's bytes.
struct EncodedMesh {
    float tolerance = 0; // 0 for the full mesh
    std::uint32_t vertexCount = 0, indexCount = 0;
    std::size_t vertexAt = 0, vertexBytes = 0;
    std::size_t indexAt = 0, indexBytes = 0;
};

/// Decodes `mesh` from the file `bytes` it was read from, positions within the picture's
/// bounds [min, max]; an empty message, or what is damaged.
std::string decodeMesh(std::span<const std::byte> bytes, const EncodedMesh& mesh, Vec2 min,
                       Vec2 max, render::VectorMesh& out);

} // namespace engine

#pragma once

#include "engine/Vec.h"
#include "render/Mesh.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// One mesh of a .tgv file with its counts and vertex sources checked and its data still
/// encoded: where its three blocks lie in the file's bytes.
struct EncodedMesh {
    float tolerance = 0; // 0 for the full mesh
    std::uint32_t vertexCount = 0, indexCount = 0;
    std::uint32_t newVertexCount = 0; // those no finer mesh has: they join the picture's pool
    std::size_t sourcesAt = 0, sourcesBytes = 0;
    std::size_t vertexAt = 0, vertexBytes = 0;
    std::size_t indexAt = 0, indexBytes = 0;
};

/// Decodes mesh `level` of `meshes` from the file `bytes` they were read from, positions
/// within the picture's bounds [min, max]; an empty message, or what is damaged. A mesh's
/// vertices come from the pool of the new vertices of it and of every finer mesh.
std::string decodeMesh(std::span<const std::byte> bytes, std::span<const EncodedMesh> meshes,
                       std::size_t level, Vec2 min, Vec2 max, render::VectorMesh& out);

} // namespace engine

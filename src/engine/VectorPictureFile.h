#pragma once

#include "engine/Picture.h"
#include "engine/Result.h"
#include "engine/Vec.h"
#include "render/Mesh.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A vector picture as stored in a .tgv file: picture units, pivot at (0, 0), y up.
struct VectorPictureData {
    std::string name;
    float minX = 0, minY = 0, maxX = 0, maxY = 0; ///< bounds covering every vertex
    render::VectorMesh mesh;                      ///< triangles in drawing order, full detail
    std::vector<SimplerMesh> simpler;             ///< coarser and coarser: tolerances rise
    std::vector<engine::Vec2> outline;            ///< the hit polygon
};

/// Parses a .tgv file; fails with a message on any damaged or inconsistent content.
Result<VectorPictureData> readVectorPicture(std::span<const std::byte> bytes);

/// Encodes a picture as a .tgv file. Positions are kept to 1/65535 of the bounds.
std::vector<std::byte> writeVectorPicture(const VectorPictureData& picture);

} // namespace engine

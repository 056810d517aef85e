#pragma once

#include "engine/EncodedMesh.h"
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

/// A .tgv file read but for its meshes' data, which stay encoded in its bytes.
struct EncodedVectorPicture {
    std::string name;
    Vec2 min, max;                     ///< bounds covering every vertex
    std::vector<EncodedMesh> meshes;   ///< full detail first, then coarser and coarser
    std::vector<engine::Vec2> outline; ///< the hit polygon
};

/// Parses a .tgv file; fails with a message on any damaged or inconsistent content.
Result<VectorPictureData> readVectorPicture(std::span<const std::byte> bytes);

/// Parses a .tgv file but leaves its meshes encoded (decodeMesh decodes one): fails with a
/// message on damaged or inconsistent content outside the meshes' data.
Result<EncodedVectorPicture> readEncodedVectorPicture(std::span<const std::byte> bytes);

/// Encodes a picture as a .tgv file. Positions are kept to 1/65535 of the bounds.
std::vector<std::byte> writeVectorPicture(const VectorPictureData& picture);

} // namespace engine

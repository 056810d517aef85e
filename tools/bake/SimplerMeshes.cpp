/*
 * Builds a picture at doubling tolerances and gathers the coarser meshes into the finest picture,
 * widening its bounds so that one box covers every level kept.
 */
#include "SimplerMeshes.h"

#include <algorithm>

namespace bake {

engine::VectorPictureData
withSimplerMeshes(double tolerance, int levels,
                  const std::function<engine::VectorPictureData(double tolerance)>& build) {
    engine::VectorPictureData picture = build(tolerance);
    for (int level = 1; level <= levels; ++level) {
        tolerance *= 2;
        engine::VectorPictureData simpler = build(tolerance);
        // Measured against the full mesh, not the last level kept; the first level that saves no
        // indices ends the loop, so fewer than `levels` may be stored.
        if (simpler.mesh.indices.size() >= picture.mesh.indices.size()) {
            break; // nothing left to leave out
        }
        picture.minX = std::min(picture.minX, simpler.minX);
        picture.minY = std::min(picture.minY, simpler.minY);
        picture.maxX = std::max(picture.maxX, simpler.maxX);
        picture.maxY = std::max(picture.maxY, simpler.maxY);
        picture.simpler.push_back({static_cast<float>(tolerance), std::move(simpler.mesh)});
    }
    return picture;
}

void shareBounds(engine::VectorPictureData& a, engine::VectorPictureData& b) {
    a.minX = b.minX = std::min(a.minX, b.minX);
    a.minY = b.minY = std::min(a.minY, b.minY);
    a.maxX = b.maxX = std::max(a.maxX, b.maxX);
    a.maxY = b.maxY = std::max(a.maxY, b.maxY);
}

LevelledPicture withCoarseLevel(engine::VectorPictureData full, engine::VectorPictureData coarse) {
    // The bounds must be shared before the moves, while both pictures still hold their data.
    shareBounds(full, coarse);
    return {std::move(full), std::move(coarse)};
}

} // namespace bake

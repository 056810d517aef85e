#pragma once

#include "engine/VectorPictureFile.h"

#include <functional>
#include <optional>

namespace bake {

/// A picture built in full detail at `tolerance` (picture units) and again at `levels`
/// coarser tolerances, each twice the last, as its simpler meshes; the bounds cover them all.
engine::VectorPictureData
withSimplerMeshes(double tolerance, int levels,
                  const std::function<engine::VectorPictureData(double tolerance)>& build);

/// Widens the bounds of `a` and `b` to cover both.
void shareBounds(engine::VectorPictureData& a, engine::VectorPictureData& b);

/// A picture in full detail (with its simpler meshes) and, where it has one, a coarse level
/// of it on its own, which a slow line brings first; both have the bounds that cover them
/// both, so that a stored point stands for the same place in either.
struct LevelledPicture {
    engine::VectorPictureData full;
    std::optional<engine::VectorPictureData> coarse;
};

/// `full` with `coarse` as its coarse level, over their shared bounds.
LevelledPicture withCoarseLevel(engine::VectorPictureData full, engine::VectorPictureData coarse);

} // namespace bake

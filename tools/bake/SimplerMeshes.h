#pragma once

#include "engine/VectorPictureFile.h"

#include <functional>

namespace bake {

/// A picture built in full detail at `tolerance` (picture units) and again at `levels`
/// coarser tolerances, each twice the last, as its simpler meshes; the bounds cover them all.
engine::VectorPictureData
withSimplerMeshes(double tolerance, int levels,
                  const std::function<engine::VectorPictureData(double tolerance)>& build);

/// Widens the bounds of `a` and `b` to cover both.
void shareBounds(engine::VectorPictureData& a, engine::VectorPictureData& b);

} // namespace bake

#pragma once

#include "PictureBake.h"

#include <filesystem>

namespace bake {

/// Renders PNGs to look at: the map at zoom 50 and a crop at zoom 400, the hint picture, and
/// per mode a sheet of every piece drawn at its target over a faint map.
void renderPreviews(const std::filesystem::path& folder, const BakedPictures& pictures,
                    const TargetFit& fit);

} // namespace bake

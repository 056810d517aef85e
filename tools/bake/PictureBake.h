#pragma once

#include "AssetFolder.h"
#include "GeoData.h"
#include "TargetPoints.h"
#include "content/Modes.h"

#include <array>
#include <vector>

namespace bake {

/// Every baked vector picture, kept for the previews.
struct BakedPictures {
    engine::VectorPictureData map, hint;
    std::array<std::vector<engine::VectorPictureData>, content::kModeCount>
        areas; ///< per mode, catalogue order
};

/// Writes map_red, hint_world, grab, Point, spot, ring and every area picture m/i.
BakedPictures bakePictures(AssetFolder& assets, const GeoData& geo, const ModeShapes& shapes,
                           const TargetFit& fit);

} // namespace bake

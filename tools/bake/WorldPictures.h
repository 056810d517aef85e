#pragma once

#include "GeoData.h"
#include "Projection.h"
#include "SimplerMeshes.h"
#include "engine/VectorPictureFile.h"

namespace bake {

/// The world map "map_red": ocean, countries in calm colours, lakes, rivers, borders, coasts.
LevelledPicture buildWorldMap(const GeoData& geo, const MapFrame& frame);

/// The hint's whole-world picture "hint_world": the same plane, drawn as an old chart.
LevelledPicture buildHintWorld(const GeoData& geo, const MapFrame& frame);

} // namespace bake

#pragma once

#include "GeoData.h"
#include "Projection.h"
#include "engine/VectorPictureFile.h"

namespace bake {

/// A picture in full detail (with its simpler meshes) and a coarse level of it on its own,
/// which a slow line brings first; both have the bounds that cover them both, so that a
/// stored point stands for the same place in either.
struct LevelledPicture {
    engine::VectorPictureData full, coarse;
};

/// The world map "map_red": ocean, countries in calm colours, lakes, rivers, borders, coasts.
LevelledPicture buildWorldMap(const GeoData& geo, const MapFrame& frame);

/// The hint's whole-world picture "hint_world": the same plane, drawn as an old chart.
LevelledPicture buildHintWorld(const GeoData& geo, const MapFrame& frame);

} // namespace bake

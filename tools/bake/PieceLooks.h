#pragma once

#include "GeoData.h"
#include "PiecePictures.h"
#include "Projection.h"

#include <vector>

namespace bake {

/// The look of every area of `mode` (not 1, which repeats mode 0), from the mode's colours
/// and what each area tells: a country's colour in the map's scheme, a river's mouth (its end
/// nearest the coast), a peak's profile and how far its mark must stand from near summits.
/// `shapes` are the mode's areas in world units, `targets` their target points.
std::vector<PieceLook> modeLooks(int mode, const GeoData& geo, const MapFrame& frame,
                                 const std::vector<AreaShape>& shapes,
                                 const std::vector<Point>& targets);

} // namespace bake

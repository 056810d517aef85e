#pragma once

#include "GeoJson.h"
#include "MeshBuilder.h"

namespace bake {

/// A country's colour in Natural Earth's seven-colour scheme, in which neighbours differ:
/// 0 to 6, from its "mapcolor7" property.
int mapColourOf(const Feature& country);

/// The map's calm fill for a scheme colour.
Rgba mapFill(int mapColour);

/// The same colour a little stronger, for a placed country: a finished board reads as a
/// political map that stands out from the unplaced land.
Rgba placedFill(int mapColour);

/// A colour with its channels scaled by `factor` (below 1 darker, above 1 lighter), clamped.
Rgba shaded(Rgba colour, double factor);

} // namespace bake

#pragma once

#include "GeoJson.h"

namespace bake {

/// A marine polygon with holes only where there is land. Natural Earth also cuts the seas
/// that lie within an ocean out of it as holes, but an ocean's piece covers them; islands in
/// such a sea become holes of their own.
Polygon openWater(const Polygon& marine, const std::vector<Feature>& land);

} // namespace bake

#pragma once

#include "Geometry.h"

#include <string_view>
#include <vector>

namespace bake {

/// The outline of a peak's mark, standing on (0, 0), about `height` high: each peak has the
/// profile of its own kind of mountain (a cone, a horn, a flat-topped volcano, a massif).
Ring summitSilhouette(std::string_view englishName, double height);

/// Where each summit's mark stands relative to its summit: summits closer than `spacing` move
/// their marks apart until they are that far apart, so both stay told apart (picture units,
/// like the summits).
std::vector<Point> summitMarkOffsets(const std::vector<Point>& summits, double spacing);

} // namespace bake

#pragma once

#include "Triangulator.h"

namespace bake {

/// Mitres longer than this many half-widths are bevelled, so sharp bends keep to the line.
inline constexpr double kMitreLimit = 2;

/// Triangles covering a line of constant width (same units as the points): mitred at gentle
/// bends, bevelled at sharp ones, cut square at the ends of an open line.
Triangles strokeTriangles(const Polyline& line, bool closed, double width);

} // namespace bake

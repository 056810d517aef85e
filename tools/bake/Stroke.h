#pragma once

#include "Triangulator.h"

#include <functional>

namespace bake {

/// Mitres longer than this many half-widths are bevelled, so sharp bends keep to the line.
inline constexpr double kMitreLimit = 2;

/// Triangles covering a line, before its width is chosen: each vertex lies on a point of the
/// line and is pushed to one side by its offset, given for a half-width of 1. Mitred at
/// gentle bends, bevelled at sharp ones, cut square at the ends of an open line.
struct StrokeStrip {
    std::vector<Point> centres;
    std::vector<Point> offsets;
    std::vector<std::size_t> linePoint; ///< which point of the line each vertex belongs to
    std::vector<bool> onLeft;           ///< whether the vertex lies left of the line
    std::vector<std::uint32_t> indices;

    /// The strip at a half-width given for each point of the line (same units as the points).
    Triangles widened(const std::function<double(std::size_t)>& halfWidthAt) const;
};

/// The strip of a line; points repeated in a row count once.
StrokeStrip strokeStrip(const Polyline& line, bool closed);

/// Triangles covering a line of constant width (same units as the points).
Triangles strokeTriangles(const Polyline& line, bool closed, double width);

} // namespace bake

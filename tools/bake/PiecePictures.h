#pragma once

#include "AreaShape.h"
#include "MeshBuilder.h"
#include "SimplerMeshes.h"
#include "engine/VectorPictureFile.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bake {

/// Small marks strewn over a region, as maps draw mountains and sand.
struct RegionMarks {
    std::span<const Point> shape; ///< a fine stroke about (0, 0), picture units
    double spacing;               ///< between marks, picture units
    double width;                 ///< line units
};

/// How one area's piece is drawn.
struct PieceLook {
    Rgba fill, edge;
    /// Regions: strewn with marks (ranges with ridges, deserts with sand), or not.
    const RegionMarks* marks = nullptr;
    /// Regions: no edge line, the fill fades out past the outline (waters, whose boundaries
    /// in open sea are lines drawn by people).
    bool soft = false;
    /// Lines: rivers, drawn widening from their source to their mouth (world units, found
    /// from the area); other lines keep one width.
    bool tapered = false;
    std::optional<Point> mouth;
    /// Summits: the peak's English name, which chooses its profile, and where its mark
    /// stands from the summit (picture units).
    std::string_view peakName;
    Point markOffset;
};

/// The look of area `index` of `mode` before what only the area itself tells (a country's
/// colour, a river's mouth, a summit's neighbours): the mode's colours.
PieceLook modeLook(int mode, int index);

/// An area's picture: its shape (world units) shifted so the target point is the pivot, in
/// map picture units: regions filled with a fine edge, ranges ridged, rivers tapering, peaks
/// a mark of their own profile; tiny areas at their true size (the game rings them, "ring").
/// Where it saves most of the bytes, with a coarse level: what the map shows at its start
/// zoom on a phone.
LevelledPicture buildAreaPicture(const AreaShape& world, Point target, const PieceLook& look,
                                 const std::string& name);

/// An area's picture on its card where the seam parts its piece (see wholeAcrossSeam): drawn
/// as buildAreaPicture draws it, in the detail a card shows.
engine::VectorPictureData buildCardPicture(const AreaShape& world, Point target,
                                           const PieceLook& look, std::string name);

/// The width of a summit's mark, picture units.
inline constexpr double kSummitMarkWidth = 0.24;
/// Marks of summits closer than this move apart until they are this far apart.
inline constexpr double kSummitMarkSpacing = kSummitMarkWidth * 1.05;

/// The radius of the button picture's corners, picture units: the width of the bands along
/// its edges that keep their shape however it is stretched.
inline constexpr double kButtonCornerRadius = 0.08;

/// "grab": the candidate's card, "Point": the resting piece, "spot": the area marker,
/// "button": a unit face that buttons stretch to their size and tint, "ring": a ring about a
/// unit circle that stands a fixed number of pixels out from it at every zoom.
engine::VectorPictureData buildGrabPicture();
engine::VectorPictureData buildButtonPicture();
engine::VectorPictureData buildRestingPicture();
engine::VectorPictureData buildSpotPicture();
engine::VectorPictureData buildRingPicture();

} // namespace bake

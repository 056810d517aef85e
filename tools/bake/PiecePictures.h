#pragma once

#include "AreaShape.h"
#include "engine/VectorPictureFile.h"

#include <string>

namespace bake {

/// An area's picture: its shape (world units) shifted so the target point is the pivot, in
/// map picture units, filled in the mode's colour with a darker edge; rivers as thick lines,
/// peaks as a summit mark; tiny areas enlarged about the pivot to a size that can be dragged.
engine::VectorPictureData buildAreaPicture(const AreaShape& world, Point target, int mode,
                                           std::string name);

/// "grab": the candidate's card, "Point": the resting piece, "spot": the area marker,
/// "button": a unit face that buttons stretch to their size and tint.
engine::VectorPictureData buildGrabPicture();
engine::VectorPictureData buildButtonPicture();
engine::VectorPictureData buildRestingPicture();
engine::VectorPictureData buildSpotPicture();

} // namespace bake

#pragma once

#include "engine/ObjectRef.h"
#include "engine/Picture.h"

/// Atlases ring what is too small to see. A piece whose area picture is smaller than a few
/// pixels at the map's reset zoom carries a ring about it: a child showing "ring", which
/// grows with the piece as the map zooms and stands a fixed number of pixels out from it.
/// The piece's own picture stays the area alone, at its true size.
namespace SmallAreaRing {

/// Gives `piece` its ring, shown or not, when `area` (the picture it shows at its pivot, in
/// map picture units) is small; nothing otherwise.
void Attach(engine::ObjectRef piece, const engine::Picture* area, bool shown);
/// Shows or hides the ring of `piece`, where it has one.
void Show(engine::ObjectRef piece, bool shown);

} // namespace SmallAreaRing

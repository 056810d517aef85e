#pragma once

#include "AreaShape.h"
#include "AreaTable.h"

#include <optional>

namespace bake {

/// An area's shape (degrees) moved into the Miller plane as one piece: every part is put on
/// the side of the seam where the area's largest part lies; parts and lines outside the row's
/// keep box are left out, and for countries small far-off parts (remote islands) too, but for
/// the row's outlying ones. Parts beyond the map's seam are carried a full turn onto its other
/// edge, as the map shows them.
AreaShape pieceInMillerPlane(const AreaShape& degrees, const AreaRow& row);

/// The piece as its card shows it, whole: parts that the seam carried to the map's other edge
/// brought back a turn, beside its largest part; nullopt when the seam parts nothing of it.
std::optional<AreaShape> wholeAcrossSeam(const AreaShape& piece);

} // namespace bake

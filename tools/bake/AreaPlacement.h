#pragma once

#include "AreaShape.h"
#include "AreaTable.h"

#include <optional>

namespace bake {

/// An area's shape (degrees) moved into the Miller plane as one piece: every part is put on
/// the side of the seam where the area's largest part lies; parts outside the row's keep box
/// are left out, and for countries small far-off parts (remote islands) too. Parts beyond the
/// map's seam are carried a full turn onto its other edge, as the map shows them.
AreaShape pieceInMillerPlane(const AreaShape& degrees, const std::optional<GeoBox>& keep,
                             bool dropOutlyingParts);

} // namespace bake

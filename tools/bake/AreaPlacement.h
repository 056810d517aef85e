#pragma once

#include "AreaShape.h"
#include "AreaTable.h"

#include <optional>

namespace bake {

/// An area's shape (degrees) moved into the Miller plane as one piece: every part is put on
/// the side of the seam where the area's largest part lies, and small far-off parts (remote
/// islands, overseas lands) and parts outside the row's keep box are left out.
AreaShape pieceInMillerPlane(const AreaShape& degrees, const std::optional<GeoBox>& keep);

} // namespace bake

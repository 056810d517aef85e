#pragma once

#include "engine/Component.h"
#include "engine/Vec.h"

#include <optional>
#include <string_view>

namespace engine {

/// Pins its object to an edge or corner of the visible screen. The object's local x and y
/// are set to the screen point `edge` names, measured from the parent's origin (which the
/// scene keeps at the camera's centre), plus `offset`; z is kept. The engine applies it when
/// the object is made and again whenever the screen size changes.
class ScreenAnchor : public Component {
  public:
    /// -1, 0 or 1 per axis: left, centre, right; bottom, centre, top.
    Vec2 edge;
    /// Logical pixels from that point, x to the right and y up.
    Vec2 offset;

    /// The edge a scene name ("topLeft", "top", "topRight", "left", "centre", "right",
    /// "bottomLeft", "bottom", "bottomRight") stands for, or none for another name.
    static std::optional<Vec2> edgeNamed(std::string_view name);
    /// The local position for a screen of these half-extents (world units), keeping z.
    Vec3 placed(Vec2 halfExtent, float z) const;
};

} // namespace engine

#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Vec.h"

#include <optional>
#include <string_view>

namespace engine {

/// Pins its object to an edge or corner of the visible screen. The object's local x and y
/// are set to the screen point `edge` names, measured from the parent's origin (which the
/// scene keeps at the camera's centre), plus `offset`; z is kept. The object and its offset
/// are drawn at the engine's interface scale (Engine::interfaceScale), so that what is pinned
/// keeps its physical size on a larger screen. The engine applies it when the object is made
/// and again whenever the screen's size or density changes.
class ScreenAnchor : public Component {
  public:
    /// -1, 0 or 1 per axis: left, centre, right; bottom, centre, top.
    Vec2 edge;
    /// Logical pixels from that point, x to the right and y up, at interface scale 1.
    Vec2 offset;
    /// The object's own scale at interface scale 1.
    Vec3 scale{1, 1, 1};

    /// The edge a scene name ("topLeft", "top", "topRight", "left", "centre", "right",
    /// "bottomLeft", "bottom", "bottomRight") stands for, or none for another name.
    static std::optional<Vec2> edgeNamed(std::string_view name);
    /// Sets the object's local position (keeping z) and scale for a screen of these
    /// half-extents (world units) and an interface drawn `interfaceScale` times its size.
    void place(SceneObject& object, Vec2 halfExtent, float interfaceScale) const;
};

} // namespace engine

/*
 * Looks up the screen direction of a named edge, matching the name exactly, and computes an
 * anchored object's position and scale from it.
 */
#include "engine/ScreenAnchor.h"

#include "engine/Engine.h"

#include <array>
#include <utility>

namespace engine {

std::optional<Vec2> ScreenAnchor::edgeNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Vec2>, 9> kEdges = {{
        {"topLeft", {-1, 1}},
        {"top", {0, 1}},
        {"topRight", {1, 1}},
        {"left", {-1, 0}},
        {"centre", {0, 0}},
        {"right", {1, 0}},
        {"bottomLeft", {-1, -1}},
        {"bottom", {0, -1}},
        {"bottomRight", {1, -1}},
    }};
    for (const auto& [key, edge] : kEdges) {
        if (key == name) {
            return edge;
        }
    }
    return std::nullopt;
}

void ScreenAnchor::place(SceneObject& object, Vec2 halfExtent, float interfaceScale) const {
    // Only the offset needs this factor, as the half-extents are already world units. Edge x 1,
    // half-width 8 and offset -10 give x = 8 - 10k.
    const float k = Engine::kWorldUnitsPerLogicalPixel * interfaceScale;
    object.localPosition = {edge.x * halfExtent.x + offset.x * k,
                            edge.y * halfExtent.y + offset.y * k, object.localPosition.z};
    // Computed from the saved scale, not from localScale, so placing again does not compound the
    // interface scale.
    object.localScale = {scale.x * interfaceScale, scale.y * interfaceScale, scale.z};
}

} // namespace engine

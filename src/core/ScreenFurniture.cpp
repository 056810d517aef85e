/*
 * Collects boxes for the active direct children of the map and title screens, measured at their
 * present positions, so the result goes out of date once something moves, hides or changes its
 * text. Deeper descendants are not visited. One child can add up to three overlapping boxes, for
 * its area, text and picture, so the list suits tests for cover but not sums of area.
 */
#include "core/ScreenFurniture.h"

#include "core/canvas.h"
#include "engine/TextLabel.h"
#include "engine/UiArea.h"

namespace {

void addFurniture(engine::ObjectRef object, std::vector<ScreenBox>& out) {
    const engine::Vec3 at = object.worldPosition();
    if (const auto* area = object.component<engine::UiArea>()) {
        out.push_back(ScreenBox::around(at, area->size));
    }
    if (const auto* label = object.component<engine::TextLabel>(); label && !label->text.empty()) {
        out.push_back(ScreenBox::ofText(*label, at));
    }
    if (const auto* sprite = object.component<engine::SpriteDisplay>(); sprite && sprite->picture) {
        // A stretched picture (a panel, a button's face) covers its stretch.
        const engine::Vec3 scale = object.localScale();
        const engine::Vec2 s{scale.x * sprite->stretch.x, scale.y * sprite->stretch.y};
        const engine::Picture& p = *sprite->picture;
        out.push_back({{at.x + p.min.x * s.x, at.y + p.min.y * s.y},
                       {at.x + p.max.x * s.x, at.y + p.max.y * s.y}});
    }
}

} // namespace

std::vector<ScreenBox> screenFurniture() {
    std::vector<ScreenBox> out;
    for (engine::ObjectRef screen : {canvas::CanvasMap, canvas::CanvasTitle}) {
        if (!screen || !screen.active()) {
            continue;
        }
        for (engine::ObjectId id : screen.children()) {
            const engine::ObjectRef child(id);
            // The map picture is left out because its box would count as covering the very targets
            // that lie on it.
            if (child != canvas::MapParent.object() && child.active()) {
                addFurniture(child, out);
            }
        }
    }
    return out;
}

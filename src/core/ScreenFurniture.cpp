/*
 * Finds the rectangles covered by active direct children of the map and title screens, leaving out
 * the object that holds the map. forEachFurniture walks the children and addFurniture turns each
 * into boxes, which go to the visitor; screenFurniture gathers them in a list.
 */
#include "core/ScreenFurniture.h"

#include "core/canvas.h"
#include "engine/TextLabel.h"
#include "engine/UiArea.h"

namespace {

// Calls `out` up to three times, for the area, the text and the picture, so a visitor can meet the
// same object more than once.
template <typename Out> void addFurniture(engine::ObjectRef object, Out&& out) {
    const engine::Vec3 at = object.worldPosition();
    // A control pinned to the screen is drawn at the interface's scale (ScreenAnchor).
    const engine::Vec3 scale = object.worldScale();
    if (const auto* area = object.component<engine::UiArea>()) {
        out(ScreenBox::around(at, {area->size.x * scale.x, area->size.y * scale.y}));
    }
    if (const auto* label = object.component<engine::TextLabel>(); label && !label->text.empty()) {
        out(ScreenBox::ofText(*label, at, label->fixedSize ? 1 : scale.y));
    }
    if (const auto* sprite = object.component<engine::SpriteDisplay>(); sprite && sprite->picture) {
        // A stretched picture (a panel, a button's face) covers its stretch.
        const engine::Vec2 s{scale.x * sprite->stretch.x, scale.y * sprite->stretch.y};
        const engine::Picture& p = *sprite->picture;
        // The picture's bounds are relative to the object: a p.min.x of -0.5 at stretch 100 and
        // scale 2 puts the left edge 100 units left of it.
        out(ScreenBox{{at.x + p.min.x * s.x, at.y + p.min.y * s.y},
                      {at.x + p.max.x * s.x, at.y + p.max.y * s.y}});
    }
}

} // namespace

void forEachFurniture(const std::function<void(engine::ObjectRef, const ScreenBox&)>& visit) {
    for (engine::ObjectRef screen : {canvas::CanvasMap, canvas::CanvasTitle}) {
        if (!screen || !screen.active()) {
            continue;
        }
        for (engine::ObjectId id : screen.children()) {
            const engine::ObjectRef child(id);
            if (child != canvas::MapParent.object() && child.active()) {
                addFurniture(child, [&](const ScreenBox& box) { visit(child, box); });
            }
        }
    }
}

std::vector<ScreenBox> screenFurniture() {
    std::vector<ScreenBox> out;
    forEachFurniture([&](engine::ObjectRef, const ScreenBox& box) { out.push_back(box); });
    return out;
}

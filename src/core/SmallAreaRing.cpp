#include "core/SmallAreaRing.h"

#include "engine/Engine.h"
#include "engine/SpriteDisplay.h"

#include <algorithm>
#include <cmath>

namespace {

// An area picture whose larger side is under this (picture units: about 11 pixels of a
// screen 720 high at the map's reset zoom) is ringed.
constexpr float kSmallArea = 0.18f;
constexpr const char* kRingName = "ring";

} // namespace

void SmallAreaRing::Attach(engine::ObjectRef piece, const engine::Picture* area, bool shown) {
    if (!area || std::max(area->width(), area->height()) >= kSmallArea) {
        return;
    }
    engine::Engine& engine = engine::Engine::current();
    engine::ObjectRef ring = engine.scene().create(kRingName);
    auto* sprite = ring.addComponent<engine::SpriteDisplay>();
    sprite->picture = engine.resources().picture(kRingName);
    const engine::SpriteDisplay* own = piece.component<engine::SpriteDisplay>();
    sprite->order = own ? own->order : 0;
    ring.setParent(piece);
    // The "ring" picture rings a unit circle: here the circle through the area's corners.
    const engine::Vec2 middle = (area->min + area->max) * 0.5f;
    const float radius = std::hypot(area->width(), area->height()) / 2;
    ring.setLocalPosition({middle.x, middle.y, -0.02f});
    ring.setLocalScale({radius, radius, 1});
    ring.setActive(shown);
}

void SmallAreaRing::Show(engine::ObjectRef piece, bool shown) {
    if (const engine::ObjectRef ring = piece.findChild(kRingName)) {
        ring.setActive(shown);
    }
}

/*
 * Finds children and components of scene objects and turns an absent one into a MissingObject
 * exception that names it, so callers can use the result without a check. The component lookups
 * return references to the live component, and writing through them changes the scene.
 */
#include "core/SceneLookups.h"

#include "engine/MissingObject.h"

#include <cctype>
#include <string>

engine::ObjectRef requireChild(engine::ObjectRef parent, std::string_view name) {
    engine::ObjectRef child = parent.findChild(name);
    if (!child) {
        throw engine::MissingObject("no child " + std::string(name) + " under " + parent.name());
    }
    return child;
}

engine::TextLabel& childLabel(engine::ObjectRef parent, std::string_view name) {
    auto* label = requireChild(parent, name).component<engine::TextLabel>();
    if (!label) {
        throw engine::MissingObject("no text label on " + std::string(name));
    }
    return *label;
}

engine::TextLabel& captionOf(engine::ObjectRef button) {
    auto* label = button.firstInSubtree<engine::TextLabel>();
    if (!label) {
        throw engine::MissingObject("no caption on " + button.name());
    }
    return *label;
}

engine::SpriteDisplay& spriteOf(engine::ObjectRef object) {
    auto* sprite = object.component<engine::SpriteDisplay>();
    if (!sprite) {
        throw engine::MissingObject("no sprite display on " + object.name());
    }
    return *sprite;
}

std::string upperName(engine::ObjectRef object) {
    std::string name = object.name();
    for (char& c : name) {
        // toupper is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

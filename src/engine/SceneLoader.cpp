/*
 * Turns JSON descriptions into live scene objects, working depth first. Control runs from build,
 * which expands "repeat", to buildOne, which creates the object, fills in its data, attaches it to
 * its parent, adds its components and then calls build again for the children. The small readers
 * take the value already in force as their fallback, so an entry that leaves something out keeps
 * that default. Unknown names of keys, anchor edges and component types are logged, and loading
 * goes on.
 */
#include "engine/SceneLoader.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HitArea.h"
#include "engine/Log.h"
#include "engine/ScreenAnchor.h"
#include "engine/SoundPlayer.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"
#include "engine/UiArea.h"

namespace engine {

namespace {

// Each component falls back on its own: [3] with fallback {1, 1, 1} gives {3, 1, 1}. A missing
// entry arrives here as a JSON null, which is not an array and so gives the whole fallback.
Vec3 readVec3(const nlohmann::json& j, Vec3 fallback) {
    if (!j.is_array()) {
        return fallback;
    }
    return {j.size() > 0 ? j[0].get<float>() : fallback.x,
            j.size() > 1 ? j[1].get<float>() : fallback.y,
            j.size() > 2 ? j[2].get<float>() : fallback.z};
}

// All or nothing, unlike readVec3: [5] gives the whole fallback, not a mix of the two.
Vec2 readVec2(const nlohmann::json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() < 2) {
        return fallback;
    }
    return {j[0].get<float>(), j[1].get<float>()};
}

// An omitted alpha means opaque, not the fallback's alpha. A label's "panel" of [1, 1, 1]
// therefore becomes visible although the default panel has alpha 0.
Color readColor(const nlohmann::json& j, Color fallback) {
    if (!j.is_array() || j.size() < 3) {
        return fallback;
    }
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() > 3 ? j[3].get<float>() : 1.0f};
}

// Any word other than "left" and "right", a misspelt one included, centres the text.
TextAlign readAlign(const std::string& s) {
    return s == "left" ? TextAlign::Left : s == "right" ? TextAlign::Right : TextAlign::Center;
}

std::vector<Key> readKeys(const nlohmann::json& j) {
    std::vector<Key> keys;
    // The conditional yields a temporary array, which the range-for keeps alive for the whole
    // loop. Anything that is not an array counts as an empty list.
    for (const auto& name : j.is_array() ? j : nlohmann::json::array()) {
        const auto key = name.is_string() ? keyNamed(name.get<std::string>()) : std::nullopt;
        if (key) {
            keys.push_back(*key);
        } else {
            // The entry may be of any JSON type here, so it is logged through dump rather than
            // read as a string.
            Log::write("no key named " + name.dump());
        }
    }
    return keys;
}

ButtonColours readButtonColours(const nlohmann::json& j) {
    ButtonColours c;
    if (!j.is_object()) {
        return c;
    }
    c.normal = readColor(j.value("normal", nlohmann::json()), c.normal);
    c.highlighted = readColor(j.value("highlighted", nlohmann::json()), c.highlighted);
    c.pressed = readColor(j.value("pressed", nlohmann::json()), c.pressed);
    c.selected = readColor(j.value("selected", nlohmann::json()), c.selected);
    c.disabled = readColor(j.value("disabled", nlohmann::json()), c.disabled);
    c.multiplier = j.value("multiplier", c.multiplier);
    c.fade = j.value("fade", c.fade);
    return c;
}

} // namespace

// Copies get their index appended to the name: "star" with repeat 3 makes star0, star1 and star2,
// and repeat 1 makes star0, not star. A repeat of 0 or less builds one object under its plain
// name. Every copy is built from the same description, so each starts from the same position and
// gets its own children.
ObjectRef SceneLoader::build(Engine& engine, const nlohmann::json& description, ObjectRef parent) {
    const std::string name = description.value("name", std::string());
    const int repeat = description.value("repeat", 0);
    if (repeat <= 0) {
        return buildOne(engine, description, parent, name);
    }
    ObjectRef first;
    for (int i = 0; i < repeat; ++i) {
        ObjectRef made = buildOne(engine, description, parent, name + std::to_string(i));
        if (i == 0) {
            first = made;
        }
    }
    return first;
}

ObjectRef SceneLoader::buildOne(Engine& engine, const nlohmann::json& description, ObjectRef parent,
                                std::string name) {
    ObjectRef object = engine.scene().create(std::move(name));
    SceneObject& data = object.data();
    data.tag = description.value("tag", std::string());
    data.active = description.value("active", true);
    data.localPosition = readVec3(description.value("position", nlohmann::json()), {});
    data.localScale = readVec3(description.value("scale", nlohmann::json()), {1, 1, 1});
    if (parent) {
        // Positions in a description are local to the parent: attach without keeping world.
        engine.scene().adopt(object.id(), parent.id());
    }
    // Components are added in the order listed, and some depend on it: a fitted hit area looks for
    // a sprite that is already there. They come before the children, so a child is built under a
    // parent whose scale and components are in place.
    for (const auto& component : description.value("components", nlohmann::json::array())) {
        addComponent(engine, object, component);
    }
    // Going through build rather than buildOne lets a child have its own "repeat".
    for (const auto& child : description.value("children", nlohmann::json::array())) {
        build(engine, child, object);
    }
    return object;
}

// The built-in names are tested before the registry, so a behaviour registered under one of them
// would not be reached from here.
void SceneLoader::addComponent(Engine& engine, ObjectRef object, const nlohmann::json& c) {
    const std::string type = c.value("type", std::string());
    if (type == "sprite") {
        auto* sprite = object.addComponent<SpriteDisplay>();
        if (c.contains("picture")) {
            sprite->picture = engine.resources().picture(c.at("picture").get<std::string>());
        }
        sprite->order = c.value("order", 0);
        sprite->color = readColor(c.value("color", nlohmann::json()), sprite->color);
        sprite->stretch = readVec2(c.value("stretch", nlohmann::json()), sprite->stretch);
    } else if (type == "label") {
        auto* label = object.addComponent<TextLabel>();
        label->text = c.value("text", std::string());
        label->size = c.value("size", label->size);
        label->color = readColor(c.value("color", nlohmann::json()), label->color);
        label->halo = readColor(c.value("halo", nlohmann::json()), label->halo);
        label->panel = readColor(c.value("panel", nlohmann::json()), label->panel);
        label->align = readAlign(c.value("align", std::string("center")));
        label->order = c.value("order", 0);
        label->fixedSize = c.value("fixedSize", false);
    } else if (type == "button") {
        auto* button = object.addComponent<Button>();
        button->size = readVec2(c.value("size", nlohmann::json()), button->size);
        button->colors = readButtonColours(c.value("colors", nlohmann::json()));
        button->onClick = c.value("onClick", std::string());
        button->keys = readKeys(c.value("keys", nlohmann::json()));
    } else if (type == "uiArea") {
        auto* area = object.addComponent<UiArea>();
        area->size = readVec2(c.value("size", nlohmann::json()), area->size);
        area->keys = readKeys(c.value("keys", nlohmann::json()));
    } else if (type == "hitArea") {
        auto* hit = object.addComponent<HitArea>();
        if (c.value("fit", false)) {
            // Finds only a sprite listed before this component. Without one, fittedTo is given
            // nullptr.
            const auto* sprite = object.component<SpriteDisplay>();
            hit->polygon = HitArea::fittedTo(sprite ? sprite->picture : nullptr);
        } else {
            hit->polygon = HitArea::box(readVec2(c.value("box", nlohmann::json()), {1, 1}));
        }
    } else if (type == "anchor") {
        auto* anchor = object.addComponent<ScreenAnchor>();
        const std::string edge = c.value("edge", std::string("centre"));
        // With an unknown name the anchor keeps its default edge, {0, 0}, which is the centre.
        if (const auto named = ScreenAnchor::edgeNamed(edge)) {
            anchor->edge = *named;
        } else {
            Log::write("scene: unknown anchor edge " + edge + " on " + object.name());
        }
        anchor->offset = readVec2(c.value("offset", nlohmann::json()), {});
        SceneObject& data = object.data();
        // The described scale must be saved before place overwrites localScale. With a scale of 2
        // and an interface scale of 1.5, the anchor keeps 2 and the object gets 3.
        anchor->scale = data.localScale;
        // This replaces the described x and y and keeps z. It uses the camera's half-height of
        // this moment, so a later change of camera shows only when the object is placed again.
        anchor->place(data, {engine.halfWidth(), engine.camera().halfHeight},
                      engine.interfaceScale());
    } else if (type == "sound") {
        object.addComponent<SoundPlayer>()->setOutput(engine.audio());
    } else if (auto behaviour = engine.registry_.create(type)) {
        // The name is set while the behaviour is still held here; the next call takes it away by
        // move.
        behaviour->setTypeName(type);
        detail::attachComponent(engine.scene(), object.id(), std::move(behaviour));
    } else {
        Log::write("scene: unknown component type " + type + " on " + object.name());
    }
}

void SceneLoader::readCamera(const nlohmann::json& scene, Camera& camera) {
    if (!scene.contains("camera")) {
        return;
    }
    const auto& entry = scene.at("camera");
    if (entry.contains("position")) {
        camera.position = {entry["position"][0].get<float>(), entry["position"][1].get<float>()};
    }
    // The present value is the default, so a camera entry with only a position moves the view
    // without changing its height.
    camera.halfHeight = entry.value("halfHeight", camera.halfHeight);
}

} // namespace engine

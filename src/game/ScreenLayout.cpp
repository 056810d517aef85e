/*
 * Walks the object trees of four screens and turns what can be seen into a flat JSON list of pixel
 * boxes. The entry point reads the camera and device measures once into a Walk, whose recursive
 * visit sorts active objects into buttons, panels and texts. World-unit edges pass through one
 * conversion to pixels, and boxes wholly off the screen are dropped at the last step.
 */
#include "game/ScreenLayout.h"

#include "core/TextInk.h"
#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"

#include <optional>
#include <string>

using nlohmann::json;

namespace game {

namespace {

struct Walk {
    engine::Vec2 origin; // the screen's bottom-left corner, world units
    float pixelsPerUnit;
    float width, height; // the screen, pixels
    json out = json::array();

    json box(float x0, float y0, float x1, float y1) const {
        return json::array({(x0 - origin.x) * pixelsPerUnit, (y0 - origin.y) * pixelsPerUnit,
                            (x1 - origin.x) * pixelsPerUnit, (y1 - origin.y) * pixelsPerUnit});
    }

    // Only what lies on the screen at least in part is visible (a hidden screen waits beside
    // it); what is cut shows as a box past the screen's edge.
    void add(const std::string& name, const char* kind, json box, float capHeight) {
        // Touching an edge counts as outside: on a screen 800 wide, a box starting at x 800 is
        // dropped, while one from 790 to 850 is kept with its uncut numbers.
        if (box[2].get<float>() <= 0 || box[3].get<float>() <= 0 || box[0].get<float>() >= width ||
            box[1].get<float>() >= height) {
            return;
        }
        out.push_back({{"name", name}, {"kind", kind}, {"box", box}, {"capHeightPx", capHeight}});
    }

    void text(const std::string& name, const engine::TextLabel& label, engine::Vec3 at,
              engine::Vec3 scale, bool onMap) {
        const std::optional<render::TextExtent> ink = inkOf(label);
        if (!ink) {
            return;
        }
        const render::TextExtent& e = *ink;
        // Fixed-size labels are measured at scale 1 whatever the object's scale. The absolute
        // value keeps y0 below y1 for a mirrored object, which the tests in add rely on.
        const float sy = label.fixedSize ? 1 : std::abs(scale.y);
        const float sx = label.fixedSize ? 1 : std::abs(scale.x);
        if (e.ink.x1 <= e.ink.x0) {
            return;
        }
        add(name, onMap ? "label" : "text",
            box(at.x + e.ink.x0 * sx, at.y + e.ink.y0 * sy, at.x + e.ink.x1 * sx,
                at.y + e.ink.y1 * sy),
            e.capHeight * sy * pixelsPerUnit);
    }

    // An inactive object ends the walk of its branch, so its children are left out whatever their
    // own flags say. One object can give two entries of the same name: its button or panel, and
    // its own label.
    void visit(engine::ObjectRef object, const std::string& path, bool onMap) {
        if (!object.active()) {
            return;
        }
        const std::string name = path.empty() ? object.name() : path + "/" + object.name();
        const engine::Vec3 at = object.worldPosition();
        const engine::Vec3 scale = object.worldScale();
        const bool map = onMap || object == canvas::Map_red_ParentTran;
        if (const auto* button = object.component<engine::Button>()) {
            const float hw = button->size.x * std::abs(scale.x) / 2,
                        hh = button->size.y * std::abs(scale.y) / 2;
            add(name, "button", box(at.x - hw, at.y - hh, at.x + hw, at.y + hh), 0);
        } else if (const auto* sprite = object.component<engine::SpriteDisplay>();
                   sprite && sprite->picture && sprite->picture->path == "button") {
            // The button picture stretched without a button: a panel.
            const float hw = sprite->stretch.x * std::abs(scale.x) / 2,
                        hh = sprite->stretch.y * std::abs(scale.y) / 2;
            add(name, "panel", box(at.x - hw, at.y - hh, at.x + hw, at.y + hh), 0);
        }
        if (const auto* label = object.component<engine::TextLabel>()) {
            text(name, *label, at, scale, map);
        }
        for (engine::ObjectId child : object.children()) {
            visit(engine::ObjectRef(child), name, map);
        }
    }
};

} // namespace

json screenLayoutJson() {
    engine::Engine& engine = engine::Engine::current();
    const engine::Vec2 centre = engine.camera().position;
    const float halfHeight = engine.camera().halfHeight;
    // The height alone sets the pixel scale: 1200 pixels over a half height of 300 units gives
    // 1200 / 600 = 2 pixels a unit.
    Walk walk{{centre.x - engine.halfWidth(), centre.y - halfHeight},
              static_cast<float>(engine.device().screenHeight) / (2 * halfHeight),
              static_cast<float>(engine.device().screenWidth),
              static_cast<float>(engine.device().screenHeight)};
    for (engine::ObjectRef screen :
         {canvas::CanvasTitle, canvas::CanvasMenu, canvas::CanvasMap, canvas::CanvasSetting}) {
        if (screen) {
            walk.visit(screen, "", false);
        }
    }
    return walk.out;
}

} // namespace game

/*
 * Fades the controls under a dragged piece and gives them their opacity back when it moves on or
 * is let go. Each call of Follow() collects the controls now under the piece's point, restores
 * those in the kept list that are no longer among them, then fades the newcomers. The list holds
 * the original opacities between frames, so it is the only way back to them.
 */
#include "core/ControlFade.h"

#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kFaded = 0.25f; // the share of its opacity a faded control keeps
constexpr float kReach = 24;    // world units around a control where a piece fades it

// A faded object with the opacities it had: its pictures', then its texts' and their panels'.
struct Faded {
    engine::ObjectRef object;
    std::vector<float> alphas;
};

std::vector<Faded>& faded() {
    static std::vector<Faded> list;
    return list;
}

// The order matters: restore() matches saved values to these pointers by position. The pointers
// lead into the components, so they are fetched anew for each use and not kept.
std::vector<float*> alphasOf(engine::ObjectRef object) {
    std::vector<float*> out;
    for (auto* sprite : object.allInSubtree<engine::SpriteDisplay>()) {
        out.push_back(&sprite->color.a);
    }
    for (auto* label : object.allInSubtree<engine::TextLabel>()) {
        out.push_back(&label->color.a);
        out.push_back(&label->panel.a);
    }
    return out;
}

// Skips an object whose reference is empty by now, and stops at the shorter list in case the
// object's pictures or texts changed in number.
void restore(const Faded& f) {
    if (!f.object) {
        return;
    }
    const std::vector<float*> alphas = alphasOf(f.object);
    for (std::size_t i = 0; i < alphas.size() && i < f.alphas.size(); ++i) {
        *alphas[i] = f.alphas[i];
    }
}

} // namespace

void ControlFade::Follow() {
    std::vector<engine::ObjectRef> under;
    // With no piece dragged, the list of covered controls stays empty, so everything faded is
    // restored below.
    if (canvas::CandidateDragged && canvas::mapgrid) {
        const engine::Vec3 p = canvas::mapgrid.worldPosition();
        forEachFurniture([&](engine::ObjectRef object, const ScreenBox& box) {
            // The dragged piece must not fade itself, and an object reported with several boxes is
            // taken once.
            if (object != canvas::mapgrid && box.holds({p.x, p.y}, kReach) &&
                std::find(under.begin(), under.end(), object) == under.end()) {
                under.push_back(object);
            }
        });
    }
    std::vector<Faded>& list = faded();
    std::erase_if(list, [&](const Faded& f) {
        const bool stays = std::find(under.begin(), under.end(), f.object) != under.end();
        if (!stays) {
            restore(f);
        }
        return !stays;
    });
    for (engine::ObjectRef object : under) {
        // An object already faded is left alone. Fading it each frame would take it from 1 to 0.25
        // to 0.0625, and a second entry would save the faded value as the original.
        if (std::any_of(list.begin(), list.end(),
                        [&](const Faded& f) { return f.object == object; })) {
            continue;
        }
        Faded f{object, {}};
        for (float* alpha : alphasOf(object)) {
            f.alphas.push_back(*alpha);
            *alpha *= kFaded;
        }
        list.push_back(std::move(f));
    }
}

void ControlFade::Reset() {
    for (const Faded& f : faded()) {
        restore(f);
    }
    faded().clear();
}

#include "ReturnKey.h"

#include "engine/Button.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

bool ReturnKey::press() {
    // A synthetic click in the middle of a drag would end the drag; leave it alone then.
    if (engine_.input().primaryHeld()) {
        return false;
    }
    // The settings screen lies over the others: its return comes first.
    constexpr std::array<std::string_view, 2> kNames{"BUTTONSETTINGRETURN", "BUTTONRETURN"};
    for (std::string_view wanted : kNames) {
        for (engine::ObjectRef root : engine_.scene().roots()) {
            for (engine::Button* button : root.allInSubtree<engine::Button>()) {
                engine::ObjectRef object(button->ownerId());
                std::string name = object.name();
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                if (name != wanted || !object.activeWithAncestors()) {
                    continue;
                }
                const engine::Vec3 p = object.worldPosition();
                const engine::Vec2 at = engine_.worldToLogical({p.x, p.y});
                engine_.input().push({engine::InputEvent::Kind::PointerDown, at, 0});
                engine_.input().push({engine::InputEvent::Kind::PointerUp, at, 0});
                return true;
            }
        }
    }
    return false;
}

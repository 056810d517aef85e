// The engine's input dispatch: pointer changes reach user-interface elements first, then hit
// areas; presses hidden while held are released.

#include "engine/Engine.h"

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Guarded.h"
#include "engine/HitArea.h"
#include "engine/UiArea.h"

#include <algorithm>

namespace engine {

// Releases one hidden press a pass, starting over each time because a release hook may change
// `tracks_`. The flag is cleared before the scan, so a hook that raises it again brings another
// pass. With two fingers on two buttons of a dialog that gets hidden, the first pass releases one,
// the check at the end finds the other, and the second pass releases that.
void Engine::cancelHiddenPresses() {
    while (deactivated_) {
        deactivated_ = false;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            const ObjectId pressed = tracks_[i].pressed;
            if (scene_->alive(pressed) && ObjectRef(pressed).activeWithAncestors()) {
                continue;
            }
            // The track goes before any hook runs, so the hook sees a list without this press and
            // the press cannot be released twice.
            tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
            if (scene_->alive(pressed)) {
                if (auto* button = ObjectRef(pressed).component<Button>()) {
                    button->setState(Button::State::Normal, time_);
                }
                guarded([&] { forBehaviours(pressed, [](Behaviour& b) { b.onRelease(); }); });
            }
            break; // the release may have changed the presses: look again from the start
        }
        if (!deactivated_) {
            // Look once more in case the loop broke before reaching every press.
            for (const auto& t : tracks_) {
                // A destroyed object counts as hidden too; its track is dropped in the next pass
                // without calling any hook.
                if (!scene_->alive(t.pressed) || !ObjectRef(t.pressed).activeWithAncestors()) {
                    deactivated_ = true;
                }
            }
        }
    }
}

// Calls `fn` on the object's behaviours in component order. A component added by one of the calls
// is not in the collected list and does not hear this event.
template <typename F> void Engine::forBehaviours(ObjectId object, F&& fn) {
    if (!scene_->alive(object)) {
        return;
    }
    // Collect first: a hook may add components or destroy the object.
    std::vector<Behaviour*> behaviours;
    for (auto& c : scene_->get(object).components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            behaviours.push_back(b);
        }
    }
    for (Behaviour* b : behaviours) {
        // An earlier behaviour may have destroyed the object, which ends the event for the rest.
        if (!scene_->alive(object)) {
            return;
        }
        fn(*b);
    }
}

namespace {

bool uiContains(ObjectRef object, const UiArea& area, Vec2 world) {
    const Vec3 p = object.worldPosition();
    const Vec3 s = object.worldScale();
    // The area is a box centred on the object. The absolute value keeps a mirrored object
    // (negative scale) pressable: a width of 100 at scale -0.5 gives a half-width of 25.
    const float hw = std::abs(area.size.x * s.x) / 2, hh = std::abs(area.size.y * s.y) / 2;
    return world.x >= p.x - hw && world.x <= p.x + hw && world.y >= p.y - hh && world.y <= p.y + hh;
}

bool hitContains(ObjectRef object, const HitArea& hit, Vec2 world) {
    const Vec3 p = object.worldPosition();
    const Vec3 s = object.worldScale();
    // An object scaled to nothing has no area to hit, and the division below needs a scale other
    // than 0.
    if (s.x == 0 || s.y == 0) {
        return false;
    }
    // The point is taken into the object's own units: with the object at x 10 and scale 2, world x
    // 16 becomes 3.
    return hit.contains({(world.x - p.x) / s.x, (world.y - p.y) / s.y});
}

// Nearest first (smaller z), then the later made.
template <typename Component, typename Contains>
ObjectRef topmost(Scene& scene, Vec2 world, Contains contains) {
    ObjectRef best;
    float bestZ = 0;
    std::uint64_t bestSerial = 0;
    for (ObjectRef root : scene.roots()) {
        for (Component* c : root.allInSubtree<Component>()) {
            ObjectRef object(c->ownerId());
            if (!contains(object, *c, world)) {
                continue;
            }
            const float z = object.worldPosition().z;
            const std::uint64_t serial = object.data().serial;
            // The first match is taken whatever its depth, so the starting values of `bestZ` and
            // `bestSerial` never count. After that z -1 beats z 0, and at equal z serial 9 beats
            // serial 7. The drawing `order` of sprites and labels plays no part.
            if (!best || z < bestZ || (z == bestZ && serial > bestSerial)) {
                best = object;
                bestZ = z;
                bestSerial = serial;
            }
        }
    }
    return best;
}

} // namespace

ObjectRef Engine::uiElementAt(Vec2 world) {
    return topmost<UiArea>(*scene_, world, uiContains);
}
ObjectRef Engine::hitObjectAt(Vec2 world) {
    return topmost<HitArea>(*scene_, world, hitContains);
}

// The pointer leads into `tracks_`, so it holds only until a track is added or erased.
Engine::PointerTrack* Engine::track(int pointer) {
    for (auto& t : tracks_) {
        if (t.pointer == pointer) {
            return &t;
        }
    }
    return nullptr;
}

void Engine::dispatchPointer(const Input::PointerChange& change) {
    const Vec2 world = logicalToWorld(change.position);
    switch (change.kind) {
    case Input::PointerChange::Kind::Down:
        pressAt(change.pointer, world);
        break;
    case Input::PointerChange::Kind::Move:
        // Leaving is final for a press: `inside` is never set back, so a pointer that slides off
        // and returns neither hears `onLeave` again nor clicks.
        if (PointerTrack* t = track(change.pointer); t && t->inside && scene_->alive(t->pressed)) {
            ObjectRef pressed(t->pressed);
            const auto* area = pressed.component<UiArea>();
            if (area && !uiContains(pressed, *area, world)) {
                t->inside = false;
                if (auto* button = pressed.component<Button>()) {
                    button->setState(Button::State::Normal, time_);
                }
                forBehaviours(t->pressed, [](Behaviour& b) { b.onLeave(); });
            }
        }
        break;
    case Input::PointerChange::Kind::Up:
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            if (tracks_[i].pointer == change.pointer) {
                // Copied and erased first, since the hooks run by the release may themselves
                // change `tracks_`. A pointer that pressed no element has no track, and its
                // release does nothing.
                PointerTrack t = tracks_[i];
                tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
                releaseTrack(t, world);
                break;
            }
        }
        break;
    }
}

void Engine::pressElement(int pointer, ObjectRef element) {
    // Tracked before the hooks run, so that an element hidden by its own `onPress` is found by
    // `cancelHiddenPresses`. A button that is not interactable is tracked and hears the press as
    // well; only its state stays as it was.
    tracks_.push_back({pointer, element.id(), true});
    if (auto* button = element.component<Button>(); button && button->interactable) {
        button->setState(Button::State::Pressed, time_);
    }
    forBehaviours(element.id(), [](Behaviour& b) { b.onPress(); });
}

void Engine::dispatchKey(const Input::KeyChange& change) {
    // Each key is a pointer of its own, apart from the primary (-1) and the fingers (0 up).
    constexpr int kFirstKeyPointer = -100;
    // A key of value 3 becomes pointer -103.
    const int pointer = kFirstKeyPointer - static_cast<int>(change.key);
    if (change.down) {
        if (track(pointer)) {
            return; // already held
        }
        // Only an element a pointer could press: one under a nearer element (a dialog's
        // veil) is out of reach of its key too.
        const auto names = [&](ObjectRef object, const UiArea& area, Vec2) {
            if (std::find(area.keys.begin(), area.keys.end(), change.key) == area.keys.end()) {
                return false;
            }
            const Vec3 p = object.worldPosition();
            // The key reaches the element only if its centre is uncovered; what covers its edges
            // does not matter.
            return uiElementAt({p.x, p.y}) == object;
        };
        // The empty point is a filler: `names` tests each element at its own centre instead.
        if (ObjectRef element = topmost<UiArea>(*scene_, {}, names)) {
            pressElement(pointer, element);
        }
        return;
    }
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i].pointer == pointer) {
            PointerTrack t = tracks_[i];
            tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
            // Let go on the element itself: a key always clicks what it pressed.
            const Vec3 p = scene_->alive(t.pressed) ? ObjectRef(t.pressed).worldPosition() : Vec3{};
            // For a destroyed element the point is the origin, which `releaseTrack` does not use,
            // as it returns first.
            releaseTrack(t, {p.x, p.y});
            return;
        }
    }
}

void Engine::updateHover() {
    ObjectRef over;
    if (!input_.primaryFromTouch() && input_.fingerCount() == 0) {
        over = uiElementAt(logicalToWorld(input_.pointerPosition()));
    }
    auto* button = over ? over.component<Button>() : nullptr;
    // An element without a button lights nothing, yet still shields the buttons beneath it, as
    // only the topmost element is asked for.
    const ObjectId now = button ? over.id() : ObjectId{};
    // Buttons are told only of changes, not once a frame.
    if (now == hovered_) {
        return;
    }
    if (scene_->alive(hovered_)) {
        if (auto* was = ObjectRef(hovered_).component<Button>()) {
            was->setHovered(false, time_);
        }
    }
    hovered_ = now;
    if (button) {
        button->setHovered(true, time_);
    }
}

void Engine::pressAt(int pointer, Vec2 world) {
    if (ObjectRef element = uiElementAt(world)) {
        pressElement(pointer, element);
        return;
    }
    if (pointer != -1) {
        return;
    }
    if (ObjectRef hit = hitObjectAt(world)) {
        // No track is kept for a hit area, so it gets no release or click from here.
        forBehaviours(hit.id(), [](Behaviour& b) { b.onHitAreaPress(); });
    }
}

void Engine::releaseTrack(PointerTrack& t, Vec2 world) {
    if (!scene_->alive(t.pressed)) {
        return;
    }
    ObjectRef pressed(t.pressed);
    forBehaviours(t.pressed, [](Behaviour& b) { b.onRelease(); });
    // `onRelease` may have destroyed the element. Hiding it there also prevents the click, since
    // `click` is worked out only afterwards.
    if (!pressed.alive()) {
        return;
    }
    const auto* area = pressed.component<UiArea>();
    const bool click =
        t.inside && area && uiContains(pressed, *area, world) && pressed.activeWithAncestors();
    auto* button = pressed.component<Button>();
    if (button) {
        button->setState(click ? Button::State::Selected : Button::State::Normal, time_);
    }
    if (!click) {
        return;
    }
    if (button && button->interactable && !button->onClick.empty()) {
        // `onClick` is split at its first dot: "Board.restart" calls `restart` on the behaviour
        // whose type name is `Board`. Without a dot the whole text is the type and the operation
        // is empty.
        const auto dot = button->onClick.find('.');
        const std::string type = button->onClick.substr(0, dot);
        const std::string operation =
            dot == std::string::npos ? "" : button->onClick.substr(dot + 1);
        bool called = false;
        forBehaviours(t.pressed, [&](Behaviour& b) {
            // The first behaviour of that type to accept the operation ends the search; one that
            // returns false leaves it to the next of the same type.
            if (!called && b.typeName() == type) {
                called = b.callOperation(operation);
            }
        });
        if (!called) {
            Log::write("no operation " + button->onClick + " on " + pressed.name());
        }
    }
    // Sent after the button's operation, and also to elements without a button or with one not
    // interactable. If the operation destroyed the element, nothing is called.
    forBehaviours(t.pressed, [](Behaviour& b) { b.onElementClick(); });
}

} // namespace engine

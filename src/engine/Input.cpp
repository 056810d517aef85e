/*
 * Turns the events queued since the last frame into this frame's fingers, keys, wheel steps and
 * pointer changes. beginFrame first ages what the previous frame left, then applies the events in
 * order: mouse events go straight to applyPointer, finger events through applyFinger, which
 * decides whether a finger acts as the primary pointer (-1) or under its own id. A held mouse
 * button and a finger exclude each other as the primary pointer's driver, so its presses and
 * releases stay paired.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

Finger* Input::findFinger(int id) {
    for (Finger& t : fingers_) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

// A finger in another phase has yet to turn Held or leave the list, so the next frame would differ
// even without events.
bool Input::settled() const {
    return queue_.empty() && wheelSteps_ == 0 && keys_.empty() &&
           std::all_of(fingers_.begin(), fingers_.end(),
                       [](const Finger& t) { return t.phase == FingerPhase::Held; });
}

const std::vector<Input::PointerChange>& Input::beginFrame() {
    // The reference returned by the last call names this same vector, so its changes are gone from
    // here on.
    applied_.clear();
    // Lifted fingers have had their one frame as Up; they must go before the rest turn Held, which
    // would revive them.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& t) { return t.phase == FingerPhase::Up; }),
                   fingers_.end());
    for (Finger& t : fingers_) {
        t.phase = FingerPhase::Held;
    }
    wheelSteps_ = 0;
    keys_.clear();
    // Events queued while these are applied belong to the next frame.
    pending_.swap(queue_);
    for (const InputEvent& event : pending_) {
        switch (event.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
            // A mouse cannot take the pointer from a finger that holds it.
            if (!primaryFromTouch_) {
                applyPointer(event, -1);
            }
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            keys_.push_back({event.key, event.kind == InputEvent::Kind::KeyDown});
            break;
        case InputEvent::Kind::Wheel:
            wheelSteps_ += event.wheelSteps;
            if (!primaryFromTouch_) {
                // The wheel moves the pointer without reporting a Move.
                pointer_ = event.position;
            }
            break;
        default:
            applyFinger(event);
        }
    }
    pending_.clear();
    return applied_;
}

void Input::applyPointer(const InputEvent& event, int pointer) {
    using K = InputEvent::Kind;
    if (pointer == -1) {
        if (event.kind == K::PointerDown || event.kind == K::FingerDown) {
            if (primaryHeld_) {
                // A second press without a release: release first, so every press is paired.
                applied_.push_back({PointerChange::Kind::Up, -1, pointer_});
            }
            primaryHeld_ = true;
            pointer_ = event.position;
            applied_.push_back({PointerChange::Kind::Down, -1, pointer_});
        } else if (event.kind == K::PointerMove || event.kind == K::FingerMove) {
            pointer_ = event.position;
            applied_.push_back({PointerChange::Kind::Move, -1, pointer_});
        } else if (primaryHeld_) {
            // The release is reported at the last known position, not the event's; one without a
            // press is dropped.
            primaryHeld_ = false;
            applied_.push_back({PointerChange::Kind::Up, -1, pointer_});
        }
        return;
    }
    PointerChange::Kind kind = event.kind == K::FingerDown   ? PointerChange::Kind::Down
                               : event.kind == K::FingerMove ? PointerChange::Kind::Move
                                                             : PointerChange::Kind::Up;
    applied_.push_back({kind, pointer, event.position});
}

void Input::applyFinger(const InputEvent& event) {
    using K = InputEvent::Kind;
    Finger* touch = findFinger(event.fingerId);
    // A move of an unknown finger starts a touch, as a press would.
    if (event.kind == K::FingerDown || event.kind == K::FingerMove) {
        if (!touch || touch->phase == FingerPhase::Up) {
            if (touch) {
                // The same finger id again in the frame it ended: a new touch.
                fingers_.erase(fingers_.begin() + (touch - fingers_.data()));
            }
            fingers_.push_back({event.fingerId, event.position, FingerPhase::Down});
            // With no button held, fingers 7 and 9 come down: 7 is reported as -1 and 9 as 9. When
            // 7 lifts, 9 keeps its own id, and the next new finger becomes the primary one.
            if (!primaryFromTouch_ && !primaryHeld_) {
                primaryFromTouch_ = true;
                primaryTouchId_ = event.fingerId;
                applyPointer({K::FingerDown, event.position, event.fingerId}, -1);
            } else {
                applyPointer({K::FingerDown, event.position, event.fingerId}, event.fingerId);
            }
            return;
        }
        touch->position = event.position;
        // A finger that came down in this frame stays Down even if it also moved, so its start is
        // not missed.
        if (touch->phase != FingerPhase::Down) {
            touch->phase = FingerPhase::Moved;
        }
        applyPointer(event,
                     primaryFromTouch_ && primaryTouchId_ == event.fingerId ? -1 : event.fingerId);
        return;
    }
    if (!touch || touch->phase == FingerPhase::Up) {
        return; // lifting a finger that is not down
    }
    touch->phase = FingerPhase::Up;
    if (primaryFromTouch_ && primaryTouchId_ == event.fingerId) {
        primaryFromTouch_ = false;
        primaryTouchId_ = -1;
        applyPointer({K::FingerUp, touch->position, event.fingerId}, -1);
    } else {
        applyPointer({K::FingerUp, touch->position, event.fingerId}, event.fingerId);
    }
}

} // namespace engine

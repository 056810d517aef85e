#include "engine/Input.h"

#include <algorithm>

namespace engine {

Touch* Input::findTouch(int id) {
    for (Touch& t : touches_) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

const std::vector<Input::PointerChange>& Input::beginFrame() {
    applied_.clear();
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == FingerPhase::Up; }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = FingerPhase::Held;
    }
    wheelSteps_ = 0;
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
        case InputEvent::Kind::Wheel:
            wheelSteps_ += event.wheelSteps;
            if (!primaryFromTouch_) {
                pointer_ = event.position;
            }
            break;
        default:
            applyTouch(event);
        }
    }
    pending_.clear();
    return applied_;
}

void Input::applyPointer(const InputEvent& event, int pointer) {
    using K = InputEvent::Kind;
    if (pointer == -1) {
        if (event.kind == K::PointerDown || event.kind == K::TouchDown) {
            if (primaryHeld_) {
                // A second press without a release: release first, so every press is paired.
                applied_.push_back({PointerChange::Kind::Up, -1, pointer_});
            }
            primaryHeld_ = true;
            pointer_ = event.position;
            applied_.push_back({PointerChange::Kind::Down, -1, pointer_});
        } else if (event.kind == K::PointerMove || event.kind == K::TouchMove) {
            pointer_ = event.position;
            applied_.push_back({PointerChange::Kind::Move, -1, pointer_});
        } else if (primaryHeld_) {
            primaryHeld_ = false;
            applied_.push_back({PointerChange::Kind::Up, -1, pointer_});
        }
        return;
    }
    PointerChange::Kind kind = event.kind == K::TouchDown   ? PointerChange::Kind::Down
                               : event.kind == K::TouchMove ? PointerChange::Kind::Move
                                                            : PointerChange::Kind::Up;
    applied_.push_back({kind, pointer, event.position});
}

void Input::applyTouch(const InputEvent& event) {
    using K = InputEvent::Kind;
    Touch* touch = findTouch(event.touchId);
    if (event.kind == K::TouchDown || event.kind == K::TouchMove) {
        if (!touch || touch->phase == FingerPhase::Up) {
            if (touch) {
                // The same finger id again in the frame it ended: a new touch.
                touches_.erase(touches_.begin() + (touch - touches_.data()));
            }
            touches_.push_back({event.touchId, event.position, FingerPhase::Down});
            if (!primaryFromTouch_ && !primaryHeld_) {
                primaryFromTouch_ = true;
                primaryTouchId_ = event.touchId;
                applyPointer({K::TouchDown, event.position, event.touchId}, -1);
            } else {
                applyPointer({K::TouchDown, event.position, event.touchId}, event.touchId);
            }
            return;
        }
        touch->position = event.position;
        if (touch->phase != FingerPhase::Down) {
            touch->phase = FingerPhase::Moved;
        }
        applyPointer(event,
                     primaryFromTouch_ && primaryTouchId_ == event.touchId ? -1 : event.touchId);
        return;
    }
    if (!touch || touch->phase == FingerPhase::Up) {
        return; // lifting a finger that is not down
    }
    touch->phase = FingerPhase::Up;
    if (primaryFromTouch_ && primaryTouchId_ == event.touchId) {
        primaryFromTouch_ = false;
        primaryTouchId_ = -1;
        applyPointer({K::TouchUp, touch->position, event.touchId}, -1);
    } else {
        applyPointer({K::TouchUp, touch->position, event.touchId}, event.touchId);
    }
}

} // namespace engine

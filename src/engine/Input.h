#pragma once

#include "engine/Key.h"
#include "engine/Vec.h"

#include <vector>

namespace engine {

/// The phase of a touch in the current frame.
enum class FingerPhase { Down, Moved, Held, Up };

/// One finger on the screen, in logical pixels (origin bottom-left).
struct Finger {
    int id = 0;
    Vec2 position;
    FingerPhase phase = FingerPhase::Down;
};

/// One input change, as a backend reports it.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Wheel,
        KeyDown,
        KeyUp
    };
    Kind kind;
    Vec2 position; // logical pixels
    int fingerId = 0;
    /// Wheel notches, away from the user positive.
    int wheelSteps = 0;
    /// The key of a key event.
    Key key = Key::Escape;
};

/// Pointer and touch state for the current frame. Backends queue events; the frame loop
/// applies them in order at the start of each frame. While fingers are down, the first of
/// them also drives the primary pointer, as on a phone.
class Input {
  public:
    Input() {
        queue_.reserve(64);
        applied_.reserve(64);
        fingers_.reserve(10);
    }

    /// Queues an event for the next frame.
    void push(const InputEvent& event) { queue_.push_back(event); }

    /// Whether the primary pointer button is held now.
    bool primaryHeld() const { return primaryHeld_; }
    /// Whether a finger drives the primary pointer (a touch screen) rather than a mouse.
    bool primaryFromTouch() const { return primaryFromTouch_; }
    /// The primary pointer's position, logical pixels.
    Vec2 pointerPosition() const { return pointer_; }
    /// Wheel notches turned in this frame, away from the user positive.
    int wheelSteps() const { return wheelSteps_; }
    /// Fingers down in this frame, in the order they began (ended ones stay for their frame).
    int fingerCount() const { return static_cast<int>(fingers_.size()); }
    const Finger& finger(int i) const { return fingers_.at(static_cast<std::size_t>(i)); }

    /// Whether the next frame would see the input as this one did: no event queued, no
    /// wheel turned or key changed, every finger held where it was.
    bool settled() const;

    /// Pointer changes derived from this frame's events, in order, for the event dispatch.
    /// An id of -1 is the primary pointer; other ids are fingers beyond the first.
    struct PointerChange {
        enum class Kind { Down, Move, Up };
        Kind kind;
        int pointer;
        Vec2 position;
    };
    /// Applies the queued events; returns the pointer changes they made.
    const std::vector<PointerChange>& beginFrame();

    /// A key pressed or let go in this frame, in order.
    struct KeyChange {
        Key key;
        bool down;
    };
    const std::vector<KeyChange>& keyChanges() const { return keys_; }

  private:
    void applyFinger(const InputEvent& event);
    void applyPointer(const InputEvent& event, int pointer);
    Finger* findFinger(int id);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> pending_;
    std::vector<PointerChange> applied_;
    std::vector<Finger> fingers_;
    std::vector<KeyChange> keys_;
    bool primaryHeld_ = false;
    bool primaryFromTouch_ = false;
    int primaryTouchId_ = -1;
    Vec2 pointer_;
    int wheelSteps_ = 0;
};

} // namespace engine

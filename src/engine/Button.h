#pragma once

#include "engine/UiArea.h"
#include "engine/Vec.h"

#include <string>

namespace engine {

/// The colours a button shows in each of its states, as a whole.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f; // seconds
    bool operator==(const ColorBlock&) const = default;
};

/// A push button: an interface area whose colour follows its state and whose click calls
/// an operation of a behaviour on the same object ("Behaviour.Operation").
class Button : public UiArea {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    ColorBlock colors;
    bool interactable = true;
    /// "TypeName.Operation" called on click; the behaviour is found on the button's object.
    std::string onClick;

    State state() const { return state_; }
    void setState(State state, double now);
    /// The tint that the button's own picture is drawn with now, fading between states.
    Color tint(double now) const;

  private:
    Color target() const;
    State state_ = State::Normal;
    Color from_{1, 1, 1, 1};
    double changedAt_ = -1e9;
};

} // namespace engine

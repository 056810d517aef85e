#pragma once

#include "engine/UiArea.h"
#include "engine/Vec.h"

#include <string>

namespace engine {

/// The colours a button shows in each of its states, as a whole.
struct ButtonColours {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    float fade = 0.1f; // seconds
    bool operator==(const ButtonColours&) const = default;
};

/// A push button: an interface area whose colour follows its state and whose click calls
/// an operation of a behaviour on the same object ("Behaviour.Operation").
class Button : public UiArea {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    ButtonColours colors;
    bool interactable = true;
    /// "TypeName.Operation" called on click; the behaviour is found on the button's object.
    std::string onClick;

    State state() const { return state_; }
    void setState(State state, double now);
    /// Whether a mouse pointer rests on it: it is drawn a little lighter then.
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered, double now);
    /// The tint that the button's own picture is drawn with now, fading between states.
    Color tint(double now) const;

  private:
    Color target() const;
    State state_ = State::Normal;
    bool hovered_ = false;
    Color from_{1, 1, 1, 1};
    double changedAt_ = -1e9;
};

} // namespace engine

/*
 * Works out the colour a button is drawn with. The state and hover flag choose a target colour,
 * and tint fades to it from the colour shown when either last changed.
 */
#include "engine/Button.h"

#include <algorithm>

namespace engine {

Color Button::target() const {
    Color c = colors.normal;
    switch (interactable ? state_ : State::Disabled) {
    case State::Normal:
        break;
    case State::Highlighted:
        c = colors.highlighted;
        break;
    case State::Pressed:
        c = colors.pressed;
        break;
    case State::Selected:
        c = colors.selected;
        break;
    case State::Disabled:
        c = colors.disabled;
        break;
    }
    if (hovered_ && interactable && state_ != State::Pressed) {
        // Brighter, keeping its hue: lit, and still its own colour.
        const auto lit = [](float v) { return std::min(1.0f, v * 1.12f + 0.06f); };
        c = {lit(c.r), lit(c.g), lit(c.b), c.a};
    }
    const float m = colors.multiplier;
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
            std::min(1.0f, c.a * m)};
}

void Button::setState(State state, double now) {
    // Taken before state_ changes, since tint still needs the old target and start time. A change
    // halfway through a fade thus goes on from the mixed colour without a jump.
    from_ = tint(now);
    state_ = state;
    changedAt_ = now;
}

void Button::setHovered(bool hovered, double now) {
    from_ = tint(now);
    hovered_ = hovered;
    changedAt_ = now;
}

Color Button::tint(double now) const {
    const Color to = target();
    // A fade of 0 skips the division; 0.05 s into a fade of 0.1 gives 0.5.
    const double t =
        colors.fade <= 0 ? 1.0 : std::clamp((now - changedAt_) / colors.fade, 0.0, 1.0);
    const auto mix = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
    return {mix(from_.r, to.r), mix(from_.g, to.g), mix(from_.b, to.b), mix(from_.a, to.a)};
}

} // namespace engine

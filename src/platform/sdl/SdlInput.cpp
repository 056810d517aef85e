#include "SdlInput.h"

using Kind = engine::InputEvent::Kind;

void SdlInput::handle(const SDL_Event& event, float pixelScale, int width, int height) {
    // A touch also arrives as a synthesized mouse event (SDL_TOUCH_MOUSEID); the engine
    // already lets the first finger drive the primary pointer, so those are dropped.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                    event.button.x, event.button.y, pixelScale, height);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointer(Kind::PointerMove, event.motion.x, event.motion.y, pixelScale, height);
        }
        break;
    case SDL_MOUSEWHEEL: {
        // The wheel zooms about the pointer, one step a notch.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const int notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0) {
            const engine::Vec2 device{static_cast<float>(x) * pixelScale,
                                      static_cast<float>(height) -
                                          static_cast<float>(y) * pixelScale};
            engine_.input().push({Kind::Wheel, engine_.deviceToLogical(device), 0, notches});
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, event.key);
        break;
    case SDL_FINGERDOWN:
        finger(Kind::FingerDown, event.tfinger, width, height);
        break;
    case SDL_FINGERMOTION:
        finger(Kind::FingerMove, event.tfinger, width, height);
        break;
    case SDL_FINGERUP:
        finger(Kind::FingerUp, event.tfinger, width, height);
        break;
    default:
        break;
    }
}

void SdlInput::key(Kind kind, const SDL_KeyboardEvent& event) {
    if (event.repeat) {
        return; // a held key presses once
    }
    // "+" shares its key with "=" on most layouts, and the keypad has both.
    std::optional<engine::Key> key;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
        key = engine::Key::Escape;
        break;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        key = engine::Key::Plus;
        break;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        key = engine::Key::Minus;
        break;
    case SDLK_h:
        key = engine::Key::H;
        break;
    default:
        return;
    }
    engine::InputEvent e{kind, {}, 0};
    e.key = *key;
    engine_.input().push(e);
}

void SdlInput::pointer(Kind kind, int x, int y, float pixelScale, int height) {
    // Window coordinates run from the top; the engine's from the bottom, in device pixels.
    const engine::Vec2 device{static_cast<float>(x) * pixelScale,
                              static_cast<float>(height) - static_cast<float>(y) * pixelScale};
    engine_.input().push({kind, engine_.deviceToLogical(device), 0});
}

void SdlInput::finger(Kind kind, const SDL_TouchFingerEvent& f, int width, int height) {
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) {
        if (kind != Kind::FingerDown) {
            return; // a finger that was down before the window saw it
        }
        it = fingers_.emplace(f.fingerId, nextFinger_++).first;
    }
    const int id = it->second;
    if (kind == Kind::FingerUp) {
        fingers_.erase(it);
    }
    // Finger positions are normalised to the window, 0 to 1 from the top left.
    const engine::Vec2 device{f.x * static_cast<float>(width),
                              (1 - f.y) * static_cast<float>(height)};
    engine_.input().push({kind, engine_.deviceToLogical(device), id});
}

/*
 * Registers browser callbacks for touch, mouse and keyboard and turns what they report into engine
 * input events. The static handlers get the object back through the user pointer, choose an event
 * kind, convert positions with `toLogical` and pass the result to `deliver`. There it goes either
 * to the engine's input queue or, while input is held back, to `held_`, which `release` later
 * empties in order. Finger ids and the state of the mouse button persist between callbacks, so
 * that moves and releases can be matched to their presses.
 */
#include "WebInput.h"

#include "WebCanvas.h"

using Kind = engine::InputEvent::Kind;

// The browser keeps `this` as user data, so the object must stay at one address until the
// destructor takes the callbacks off.
WebInput::WebInput(engine::Engine& engine, const WebCanvas& canvas, std::function<bool()> mayPress,
                   std::function<void()> arrived)
    : engine_(engine), canvas_(canvas), mayPress_(std::move(mayPress)),
      arrived_(std::move(arrived)) {
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, &WebInput::onMouse);
    // A button let go outside the canvas must still end the press it began.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebInput::onMouse);
    // Keys go to the page as a whole: the canvas is never focused.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebInput::onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::onKey);
}

// A null callback removes the one registered for that target and event. The selector is read from
// the canvas again here, so the canvas must outlive this object.
WebInput::~WebInput() {
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::deliver(const engine::InputEvent& event) {
    const bool press = event.kind == Kind::PointerDown || event.kind == Kind::FingerDown;
    // Only a press can start the holding, but once something is held everything queues behind it,
    // without asking `mayPress_` again. A press held back is thus followed by its own moves and
    // release, never overtaken by them.
    if (holding() || (press && !mayPress_())) {
        held_.push_back(event);
        return;
    }
    engine_.input().push(event);
    arrived_();
}

// Pushes straight to the engine, neither asking `mayPress_` again nor calling `arrived_`. Clearing
// the queue ends the holding, so later events go through directly.
void WebInput::release() {
    for (const engine::InputEvent& event : held_) {
        engine_.input().push(event);
    }
    held_.clear();
}

engine::Vec2 WebInput::toLogical(double cssX, double cssY) const {
    // The page measures from the top in CSS pixels; the engine from the bottom in device
    // pixels, whose count is the drawing buffer's.
    const double ratio = canvas_.pixelRatio();
    const auto height = static_cast<double>(engine_.device().screenHeight);
    // With a ratio of 2 and a screen 1600 pixels high, the CSS point (50, 100) becomes device
    // point (100, 1400) before the engine's own conversion.
    return engine_.deviceToLogical(
        {static_cast<float>(cssX * ratio), static_cast<float>(height - cssY * ratio)});
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The list also holds fingers that rest unchanged; they would otherwise give needless
        // events.
        if (!t.isChanged) {
            continue;
        }
        auto finger = input.fingers_.find(t.identifier);
        Kind kind = Kind::FingerMove;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            kind = Kind::FingerDown;
            // Browsers may use an identifier again after its finger lifts, so each touch start
            // takes a fresh engine id. These count from 1, as the mouse uses 0.
            finger = input.fingers_.insert_or_assign(t.identifier, input.nextFinger_++).first;
        } else if (finger == input.fingers_.end()) {
            continue; // a finger that was down before the page saw it
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
            kind = Kind::FingerUp;
        }
        // Copied before the erase below, which invalidates the iterator.
        const int id = finger->second;
        if (kind == Kind::FingerUp) {
            input.fingers_.erase(finger);
        }
        input.deliver(
            {kind, input.toLogical(static_cast<double>(t.targetX), static_cast<double>(t.targetY)),
             id});
    }
    // Handled here, so the browser neither scrolls, zooms nor makes mouse events of it.
    return EM_TRUE;
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    Kind kind = Kind::PointerMove;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) {
        if (event->button != 0) {
            return EM_FALSE;
        }
        kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::PointerDown : Kind::PointerUp;
        if (kind == Kind::PointerUp && !input.mouseHeld_) {
            return EM_FALSE; // a release over the page of a press made elsewhere
        }
        // Set even when `deliver` holds the press back, so its release is still accepted and
        // queued after it.
        input.mouseHeld_ = kind == Kind::PointerDown;
    }
    input.deliver(
        {kind,
         input.toLogical(static_cast<double>(event->targetX), static_cast<double>(event->targetY)),
         0});
    return EM_TRUE;
}

EM_BOOL WebInput::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    // The key's meaning, whatever the layout: "+" shares a key with "=" on most.
    const std::string_view name = event->key;
    std::optional<engine::Key> key;
    if (name == "Escape") {
        key = engine::Key::Escape;
    } else if (name == "+" || name == "=") {
        key = engine::Key::Plus;
    } else if (name == "-") {
        key = engine::Key::Minus;
    } else if (name == "h" || name == "H") {
        key = engine::Key::H;
    }
    // Shift is not tested, since typing "+" or "H" may need it.
    if (!key || event->ctrlKey || event->metaKey || event->altKey) {
        return EM_FALSE; // the browser's own (its zoom on Ctrl and "+", say)
    }
    // Auto-repeat gives the engine nothing, so a key kept down is one KeyDown, yet the repeat is
    // still consumed below.
    if (!event->repeat) {
        engine::InputEvent e{type == EMSCRIPTEN_EVENT_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {}, 0};
        e.key = *key;
        static_cast<WebInput*>(self)->deliver(e);
    }
    return EM_TRUE;
}

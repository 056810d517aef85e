#pragma once

#include "engine/Engine.h"

#include <emscripten/html5.h>

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class WebCanvas;

/// Turns the canvas's touch and mouse events into engine input in logical pixels: every
/// finger a touch (several at once, for the pinch), the mouse the primary pointer; and the
/// page's keys that the game knows into key events. A press
/// that comes while `mayPress` says no is held back, with everything after it, until
/// `release`. Each event given to the engine calls `arrived`, which asks for a frame.
class WebInput {
  public:
    /// Listens on the canvas from now on, for as long as it lives.
    WebInput(engine::Engine& engine, const WebCanvas& canvas, std::function<bool()> mayPress,
             std::function<void()> arrived);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// Whether input is held back.
    bool holding() const { return !held_.empty(); }
    /// Gives the engine what was held back, in order.
    void release();

  private:
    void deliver(const engine::InputEvent& event);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    /// A position on the canvas in CSS pixels from its top left, in logical pixels.
    engine::Vec2 toLogical(double cssX, double cssY) const;

    engine::Engine& engine_;
    const WebCanvas& canvas_;
    std::map<long, int> fingers_; // browser touch identifier -> engine touch id
    int nextFinger_ = 1;
    bool mouseHeld_ = false;
    std::function<bool()> mayPress_;
    std::function<void()> arrived_;
    std::vector<engine::InputEvent> held_;
};

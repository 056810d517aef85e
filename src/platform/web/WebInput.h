#pragma once

#include "engine/Engine.h"

#include <emscripten/html5.h>

#include <map>

class WebCanvas;

/// Turns the canvas's touch and mouse events into engine input in logical pixels: every
/// finger a touch (several at once, for the pinch), the mouse the primary pointer.
class WebInput {
  public:
    /// Listens on the canvas from now on, for as long as it lives.
    WebInput(engine::Engine& engine, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

  private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    /// A position on the canvas in CSS pixels from its top left, in logical pixels.
    engine::Vec2 toLogical(double cssX, double cssY) const;

    engine::Engine& engine_;
    const WebCanvas& canvas_;
    std::map<long, int> fingers_; // browser touch identifier -> engine touch id
    int nextFinger_ = 1;
    bool mouseHeld_ = false;
};

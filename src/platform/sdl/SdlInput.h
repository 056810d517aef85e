#pragma once

#include "engine/Engine.h"

#include <SDL.h>

#include <map>
#include <optional>

/// Turns SDL's mouse and finger events into the engine's pointer and touch events, in
/// logical pixels, and the keys the game knows into key events. The left mouse button is the
/// primary pointer; each finger is a touch.
class SdlInput {
  public:
    explicit SdlInput(engine::Engine& engine) : engine_(engine) {}

    /// Queues what `event` means for the game; `pixelScale` is device pixels per window
    /// coordinate, `width` x `height` the drawable in device pixels.
    void handle(const SDL_Event& event, float pixelScale, int width, int height);

  private:
    void pointer(engine::InputEvent::Kind kind, int x, int y, float pixelScale, int height);
    void key(engine::InputEvent::Kind kind, const SDL_KeyboardEvent& event);
    void finger(engine::InputEvent::Kind kind, const SDL_TouchFingerEvent& f, int width,
                int height);

    engine::Engine& engine_;
    std::map<SDL_FingerID, int> fingers_; // SDL's finger ids to the engine's small ones
    int nextFinger_ = 0;
};

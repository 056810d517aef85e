#pragma once

#include "engine/Engine.h"

namespace game {

/// The primary pointer as scripts move it: every change is queued and followed by the frames
/// that let the game see it (two frames always hold a fixed step).
class ScriptPointer {
    using Engine = engine::Engine;
    using InputEvent = engine::InputEvent;
    using Vec2 = engine::Vec2;

  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kFramesPerInput = 2;
    static constexpr int kDragSteps = 10;

    explicit ScriptPointer(Engine& engine) : engine_(engine) {}

    /// Runs `n` frames.
    void frames(int n);
    /// Queues a pointer event (finger 0 for a finger's) at a world point and runs the frames
    /// after it.
    void at(Vec2 world, InputEvent::Kind kind);
    /// Puts finger 0 down at `from` and moves it to `to` in `steps` even steps, without
    /// lifting it: a drag on a phone.
    void drag(Vec2 from, Vec2 to, int steps = kDragSteps);
    /// Drags finger 0 from `from` to `to` and lifts it there.
    void dragAndRelease(Vec2 from, Vec2 to);
    /// Whether a world point lies on the screen, so that a finger can be there.
    bool onScreen(Vec2 world) const;

  private:
    Engine& engine_;
};

} // namespace game

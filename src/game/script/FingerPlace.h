#pragma once

#include "engine/Result.h"
#include "game/GameProbe.h"
#include "game/script/ScriptPointer.h"

namespace game {

/// Places the current piece as a finger can: it presses the piece on its card and drags it
/// to where it snaps, every pointer position on the screen. When that end point lies off the
/// screen, or the target outside the part of the screen where pieces may be put, it first
/// drags the map (from a point where only the map or a placed piece is hit) to bring the
/// target in; it fails, naming the reason, when no on-screen drag can place the piece.
class FingerPlace {
    using Engine = engine::Engine;
    using Status = engine::Status;
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

  public:
    FingerPlace(Engine& engine, GameProbe& probe, ScriptPointer& pointer)
        : engine_(engine), probe_(probe), pointer_(pointer) {}

    Status run();

  private:
    /// Where the finger ends when the piece pressed at `grab` is drawn on `target`.
    Vec2 fingerFor(Vec3 target, Vec2 grab) const;
    bool reachable(Vec3 target, Vec2 grab) const;
    /// Drags the map so that `target` moves towards a point the finger can reach; false when
    /// nothing moved.
    bool panTowards(Vec3 target);

    Engine& engine_;
    GameProbe& probe_;
    ScriptPointer& pointer_;
};

} // namespace game

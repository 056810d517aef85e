/*
 * Turns world-space finger gestures into queued engine input: each event goes through at(), which
 * steps the engine before the next is pushed, so a press, its moves and its release reach the game
 * in separate frames.
 */
#include "game/script/ScriptPointer.h"

#include <cmath>

namespace game {

using namespace engine;

void ScriptPointer::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine_.step(kFrameSeconds);
    }
}

void ScriptPointer::at(Vec2 world, InputEvent::Kind kind) {
    engine_.input().push({kind, engine_.worldToLogical(world), 0});
    frames(kFramesPerInput);
}

void ScriptPointer::drag(Vec2 from, Vec2 to, int steps) {
    at(from, InputEvent::Kind::FingerDown);
    // Starts at 1 because the press already sits at `from`; with 10 steps t runs from 0.1 to 1,
    // and with 0 the division is never reached.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t},
           InputEvent::Kind::FingerMove);
    }
}

void ScriptPointer::dragAndRelease(Vec2 from, Vec2 to) {
    drag(from, to);
    at(to, InputEvent::Kind::FingerUp);
}

bool ScriptPointer::onScreen(Vec2 world) const {
    // Half a logical pixel inside: a finger on the very edge is not on the screen.
    const Vec2 logical = engine_.worldToLogical(world);
    // The screen's device pixels become logical ones, to be compared with the point.
    const Vec2 size = engine_.deviceToLogical({static_cast<float>(engine_.device().screenWidth),
                                               static_cast<float>(engine_.device().screenHeight)});
    return logical.x >= 0.5f && logical.y >= 0.5f && logical.x <= size.x - 0.5f &&
           logical.y <= size.y - 0.5f;
}

} // namespace game

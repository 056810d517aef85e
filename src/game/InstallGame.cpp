/*
 * Pairs each behaviour class with a text name; scene data refers to these strings, so renaming a
 * class must leave its string alone.
 */
#include "game/InstallGame.h"

#include "core/canvas.h"
#include "core/secondaudio.h"
#include "input/clickmove.h"
#include "input/hintClick.h"
#include "ui/MenuClieckScript.h"

void installGame(engine::BehaviourRegistry& registry) {
    registry.add<canvas>("canvas");
    registry.add<clickmove>("clickmove");
    registry.add<hintClick>("hintClick");
    registry.add<MenuClieckScript>("MenuClieckScript");
    registry.add<secondaudio>("secondaudio");
}

#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/BehaviourRegistry.h"
#include "game/TerragridProbe.h"
#include "input/clickmove.h"
#include "input/hintClick.h"
#include "ui/MenuClieckScript.h"

// The behaviour names the scene and the templates use.
void engine::installGame(BehaviourRegistry& registry) {
    registry.add<canvas>("canvas");
    registry.add<clickmove>("clickmove");
    registry.add<hintClick>("hintClick");
    registry.add<MenuClieckScript>("MenuClieckScript");
    registry.add<secondaudio>("secondaudio");
    registry.setProbe(std::make_unique<TerragridProbe>());
}

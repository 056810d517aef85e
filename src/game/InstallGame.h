#pragma once

#include "engine/BehaviourRegistry.h"

/// Registers the game's behaviours under the type names the scene and templates use.
void installGame(engine::BehaviourRegistry& registry);

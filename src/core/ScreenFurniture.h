#pragma once

#include "core/ScreenBox.h"
#include "engine/ObjectRef.h"

#include <functional>
#include <vector>

/// Everything drawn over the map, where it is now: the map screen's controls and texts, the
/// candidate's card, and the title.
std::vector<ScreenBox> screenFurniture();

/// The same, each piece with the object of the screen it belongs to.
void forEachFurniture(const std::function<void(engine::ObjectRef, const ScreenBox&)>& visit);

#pragma once

#include "core/ScreenBox.h"

#include <vector>

/// Everything drawn over the map, where it is now: the map screen's controls and texts, the
/// candidate's card, and the title.
std::vector<ScreenBox> screenFurniture();

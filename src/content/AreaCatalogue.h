#pragma once

#include "content/AreaNames.h"
#include "content/Language.h"
#include "engine/Vec.h"

namespace content {

/// Number of areas in a mode (its piece count in the mode table).
int areaCount(int mode);

/// The name of an area of a mode, in a language.
std::string_view areaName(int mode, int index, Language language);

/// The target point of an area of a mode, world units.
engine::Vec2 areaPoint(int mode, int index);

/// The area of a mode as an area of the mode whose tables hold it (`ModeInfo::areasOf`):
/// mode 1 maps to mode 0.
struct AreaKey {
    int mode;
    int index;
};
AreaKey baseArea(int mode, int index);

} // namespace content

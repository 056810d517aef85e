#include "content/AreaCatalogue.h"

#include "content/AreaTargetPoints.h"

namespace content {

AreaKey baseArea(int mode, int index) {
    if (mode == 1) {
        return {0, kMode1FromMode0.at(static_cast<std::size_t>(index))};
    }
    return {mode, index};
}

int areaCount(int mode) {
    if (mode == 1) {
        return static_cast<int>(kMode1FromMode0.size());
    }
    return static_cast<int>(kAreaNames.at(static_cast<std::size_t>(mode)).size());
}

std::string_view areaName(int mode, int index, bool chinese) {
    const AreaKey key = baseArea(mode, index);
    const AreaName& name =
        kAreaNames.at(static_cast<std::size_t>(key.mode))[static_cast<std::size_t>(key.index)];
    return chinese ? name.chinese : name.english;
}

engine::Vec2 areaPoint(int mode, int index) {
    const AreaKey key = baseArea(mode, index);
    return kAreaTargetPoints.at(
        static_cast<std::size_t>(key.mode))[static_cast<std::size_t>(key.index)];
}

} // namespace content

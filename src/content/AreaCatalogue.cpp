/*
 * Looks up a mode's areas by first translating mode and index into the tables that hold them, so
 * mode 1 needs no names or points of its own.
 */
#include "content/AreaCatalogue.h"

#include "content/AreaTargetPoints.h"

namespace content {

AreaKey baseArea(int mode, int index) {
    const int holder = modeInfo(mode).areasOf;
    if (holder != mode) {
        return {holder, kMode1FromMode0.at(static_cast<std::size_t>(index))};
    }
    return {mode, index};
}

int areaCount(int mode) {
    return modeInfo(mode).pieceCount;
}

std::string_view areaName(int mode, int index, Language language) {
    const AreaKey key = baseArea(mode, index);
    const AreaName& name =
        kAreaNames.at(static_cast<std::size_t>(key.mode))[static_cast<std::size_t>(key.index)];
    // The language's row holds a pointer to an AreaName member, so applying it picks the column
    // without a branch per language.
    return name.*languageInfo(language).names;
}

engine::Vec2 areaPoint(int mode, int index) {
    const AreaKey key = baseArea(mode, index);
    return kAreaTargetPoints.at(
        static_cast<std::size_t>(key.mode))[static_cast<std::size_t>(key.index)];
}

} // namespace content

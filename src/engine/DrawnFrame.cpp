/*
 * Remembers the last drawn list and compares a new one with it, field by field and in order. Texts
 * are kept apart as owned strings, because a draw item only views its text. Comparison is exact,
 * so the same items in another order count as a change.
 */
#include "engine/DrawnFrame.h"

namespace engine {

namespace {

bool same(const render::Rgba& a, const render::Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool same(const render::RasterRegion& a, const render::RasterRegion& b) {
    return a.atlasFile == b.atlasFile && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.halfWidth == b.halfWidth && a.halfHeight == b.halfHeight;
}

// Every field but the text, which the caller compares with its own copy.
bool sameButText(const render::DrawItem& a, const render::DrawItem& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && same(a.tint, b.tint) && a.mesh == b.mesh &&
           a.picture == b.picture && a.slice == b.slice && same(a.raster, b.raster) &&
           a.lineHeight == b.lineHeight && a.align == b.align && same(a.halo, b.halo) &&
           same(a.panel, b.panel);
}

bool same(const render::View& a, const render::View& b) {
    return a.centerX == b.centerX && a.centerY == b.centerY && a.halfWidth == b.halfWidth &&
           a.halfHeight == b.halfHeight;
}

} // namespace

bool DrawnFrame::shows(const render::DrawList& list) const {
    // The size check comes before the loop, which indexes list_.items and texts_ by the new list's
    // positions; keep gives both the same length.
    if (!kept_ || !same(list.view, list_.view) || list.items.size() != list_.items.size()) {
        return false;
    }
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (!sameButText(list.items[i], list_.items[i]) || list.items[i].text != texts_[i]) {
            return false;
        }
    }
    return true;
}

void DrawnFrame::keep(const render::DrawList& list) {
    kept_ = true;
    list_.view = list.view;
    list_.items.assign(list.items.begin(), list.items.end());
    texts_.resize(list.items.size());
    // The copied items still view the caller's characters here. Each text is copied and its view
    // then cleared, so nothing kept depends on how long the caller's strings live.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        texts_[i].assign(list.items[i].text);
        list_.items[i].text = {}; // the copy in texts_ stands for it
    }
}

} // namespace engine

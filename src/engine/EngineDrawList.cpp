// The engine's draw list: what the camera sees, back to front.

#include "engine/Engine.h"

#include "engine/Button.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

render::Rgba toRgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}
render::TextAlign toAlign(TextAlign a) {
    return a == TextAlign::Left    ? render::TextAlign::Left
           : a == TextAlign::Right ? render::TextAlign::Right
                                   : render::TextAlign::Center;
}

// The object's button, which tints its sprites (the last one if it has several).
const Button* buttonOf(const SceneObject& object) {
    const Button* button = nullptr;
    for (const auto& c : object.components) {
        if (auto* b = dynamic_cast<const Button*>(c.get())) {
            button = b;
        }
    }
    return button;
}

} // namespace

// The corners are the picture's bounds times the item's scale, moved by its position. A negative
// scale swaps the ends, hence the min and max: at x 10 with scale -2, a picture from 0 to 5 spans
// 10 down to 0. Touching the edge of the view counts as visible.
bool Engine::onScreen(const Picture& picture, const render::DrawItem& item) const {
    // Pictures wholly outside the view cost the renderer their vertices for nothing (the
    // map waits off-screen until the first game).
    const float x0 = item.x + item.scaleX * picture.min.x,
                x1 = item.x + item.scaleX * picture.max.x;
    const float y0 = item.y + item.scaleY * picture.min.y,
                y1 = item.y + item.scaleY * picture.max.y;
    const float halfW = halfWidth(), halfH = camera_.halfHeight;
    return std::max(x0, x1) >= camera_.position.x - halfW &&
           std::min(x0, x1) <= camera_.position.x + halfW &&
           std::max(y0, y1) >= camera_.position.y - halfH &&
           std::min(y0, y1) <= camera_.position.y + halfH;
}

bool Engine::textOnScreen(const render::DrawItem& item) const {
    // The engine does not lay text out: no glyph is wider than a line is high, and a rim or
    // a panel reaches less than a line past the glyphs. Text wholly outside the view (the
    // timer of a board not shown) is left out, as pictures are, and changes no frame.
    const auto lines = static_cast<float>(std::count(item.text.begin(), item.text.end(), '\n') + 1);
    const float reachX =
        (static_cast<float>(item.text.size()) + 1) * item.lineHeight * std::abs(item.scaleX);
    const float reachY = (lines + 1) * item.lineHeight * std::abs(item.scaleY);
    return std::abs(item.x - camera_.position.x) <= halfWidth() + reachX &&
           std::abs(item.y - camera_.position.y) <= camera_.halfHeight + reachY;
}

// The view is 2 * halfHeight world units high, so 1080 device pixels over a half-height of 270
// give 2 pixels per world unit; an item scaled 1 by -3 then gets 6. The sign is dropped because
// mirroring does not change the size.
float Engine::pixelsPerUnit(const render::DrawItem& item) const {
    const float perWorldUnit =
        static_cast<float>(config_.device.screenHeight) / (2 * camera_.halfHeight);
    return perWorldUnit * std::max(std::abs(item.scaleX), std::abs(item.scaleY));
}

void Engine::buildDrawList(render::DrawList& out) {
    // The draw list before this one is drawn and done with: what it did not ask for in a
    // while goes, and what this one asks for is decoded again.
    if (time_ >= nextMeshSweep_) {
        resources_->emptyUnaskedMeshes();
        nextMeshSweep_ = time_ + kUnaskedMeshSeconds;
    }
    out.view = {camera_.position.x, camera_.position.y, halfWidth(), camera_.halfHeight};
    unsorted_.clear();
    sortKeys_.clear();
    out.items.clear();
    for (ObjectId root : scene_->rootIds()) {
        collectDrawItems(root, {0, 0, 0}, {1, 1, 1});
    }
    appendSorted(out);
}

void Engine::collectDrawItems(ObjectId id, Vec3 parentPosition, Vec3 parentScale) {
    SceneObject& object = scene_->get(id);
    if (!object.active) {
        return;
    }
    const Vec3 position{parentPosition.x + parentScale.x * object.localPosition.x,
                        parentPosition.y + parentScale.y * object.localPosition.y,
                        parentPosition.z + parentScale.z * object.localPosition.z};
    const Vec3 scale{parentScale.x * object.localScale.x, parentScale.y * object.localScale.y,
                     parentScale.z * object.localScale.z};
    const Button* button = buttonOf(object);
    for (auto& c : object.components) {
        render::DrawItem item;
        item.x = position.x;
        item.y = position.y;
        item.scaleX = scale.x;
        item.scaleY = scale.y;
        int order = 0;
        if (auto* sprite = dynamic_cast<SpriteDisplay*>(c.get())) {
            if (!spriteItem(*sprite, button, item)) {
                continue;
            }
            order = sprite->order;
        } else if (auto* label = dynamic_cast<TextLabel*>(c.get())) {
            if (!textItem(*label, item)) {
                continue;
            }
            order = label->order;
        } else {
            continue;
        }
        sortKeys_.push_back(
            {order, position.z, object.serial, static_cast<std::uint32_t>(unsorted_.size())});
        unsorted_.push_back(item);
    }
    for (ObjectId child : object.children) {
        collectDrawItems(child, position, scale);
    }
}

bool Engine::spriteItem(const SpriteDisplay& sprite, const Button* button,
                        render::DrawItem& item) const {
    if (!sprite.picture) {
        return false;
    }
    Color tint = sprite.color;
    if (button) {
        const Color t = button->tint(time_);
        tint = {tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a};
    }
    item.tint = toRgba(tint);
    item.scaleX *= sprite.stretch.x;
    item.scaleY *= sprite.stretch.y;
    const Picture& picture = *sprite.picture;
    if (!onScreen(picture, item)) {
        return false;
    }
    if (picture.kind == Picture::Kind::Vector) {
        item.kind = render::DrawItem::Kind::Vector;
        item.mesh = &picture.meshFor(pixelsPerUnit(item));
        item.picture = &picture;
        item.slice = picture.slice ? &*picture.slice : nullptr;
    } else {
        item.kind = render::DrawItem::Kind::Raster;
        item.raster = {
            &picture.region.atlasFile, picture.region.x, picture.region.y, picture.region.width,
            picture.region.height,     picture.max.x,    picture.max.y};
    }
    return true;
}

bool Engine::textItem(const TextLabel& label, render::DrawItem& item) const {
    if (label.text.empty()) {
        return false;
    }
    item.kind = render::DrawItem::Kind::Text;
    item.text = label.text;
    item.lineHeight = label.size;
    item.align = toAlign(label.align);
    item.tint = toRgba(label.color);
    item.halo = toRgba(label.halo);
    item.panel = toRgba(label.panel);
    if (label.fixedSize) {
        item.scaleX = item.scaleY = 1;
    }
    return textOnScreen(item);
}

void Engine::appendSorted(render::DrawList& out) {
    // Back to front: lower order first, then farther (larger z), then earlier made.
    std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        if (a.serial != b.serial) {
            return a.serial < b.serial;
        }
        return a.item < b.item;
    });
    for (const SortKey& key : sortKeys_) {
        out.items.push_back(unsorted_[key.item]);
    }
}

} // namespace engine

#include "core/ReviewPanelFit.h"

#include "core/SceneLookups.h"
#include "core/ScreenFurniture.h"
#include "core/TextInk.h"
#include "core/canvas.h"
#include "engine/Button.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// World units: inside the panel's edge, between its blocks, between the key's lines, and
// kept free about the timer and "+".
constexpr float kPad = 12, kGap = 12, kLineGap = 8, kMargin = 8;
// The most of the screen's width the panel takes to show more of its list.
constexpr float kWidestShare = 0.4f;
// Beside the key's lines, whose panels reach past their ink.
constexpr float kKeyGap = 20;

// The map screen's texts that head the panel, in order.
constexpr std::array<const char*, 1> kHeadings = {"RecordText"};

struct Block {
    engine::ObjectRef object;
    engine::Vec2 size;
};

// A text's line boxes: as wide as its ink, a line height per line.
engine::Vec2 textSize(const engine::TextLabel& label) {
    const std::optional<render::TextExtent> ink = inkOf(label);
    const float lines =
        1 + static_cast<float>(std::count(label.text.begin(), label.text.end(), '\n'));
    return {ink ? ink->ink.x1 - std::min(0.0f, ink->ink.x0) : 0, label.size * lines};
}

// What the panel keeps clear of, in the map screen's units: the timer (where it shows), "+"
// below, and the title, when the panel reaches under it.
struct Neighbours {
    std::optional<ScreenBox> timer, plus, title;
};

// In the map screen's units divided by the interface's scale `scale`: the panel's own.
Neighbours neighbours(float scale) {
    Neighbours n;
    const engine::Vec3 o = canvas::CanvasMap.worldPosition();
    forEachFurniture([&](engine::ObjectRef object, const ScreenBox& box) {
        const ScreenBox local{{(box.min.x - o.x) / scale, (box.min.y - o.y) / scale},
                              {(box.max.x - o.x) / scale, (box.max.y - o.y) / scale}};
        if (object.name() == "TimerPanel") {
            n.timer = local;
        } else if (object.name() == "ButtonPlus") {
            n.plus = local;
        } else if (object.name() == "TitleText") {
            n.title = local;
        }
    });
    return n;
}

void dropLastLine(engine::TextLabel& label) {
    label.text.erase(label.text.find_last_of('\n'));
}

std::string& lastList() {
    static std::string list;
    return list;
}

} // namespace

void refitReviewPanel() {
    fitReviewPanel(lastList());
}

void fitReviewPanel(std::string listText) {
    if (!canvas::CanvasMap) {
        return;
    }
    engine::ObjectRef panel = requireChild(canvas::CanvasMap, "ReviewPanel");
    engine::TextLabel& list = childLabel(panel, "ReviewText");
    const engine::ObjectRef listObject(list.ownerId());
    list.text = listText;
    lastList() = std::move(listText);
    // The panel and its headings are pinned to the screen, drawn at the interface's scale.
    const float scale = panel.localScale().x;
    const Neighbours around = neighbours(scale);
    if (!panel.active() || !around.plus) {
        return;
    }
    std::vector<Block> keys;
    std::optional<Block> button;
    for (engine::ObjectId id : panel.children()) {
        const engine::ObjectRef child(id);
        const auto* label = child.component<engine::TextLabel>();
        if (!child.active() || child == listObject) {
            continue;
        }
        if (const auto* b = child.component<engine::Button>()) {
            button = Block{child, b->size};
        } else if (label && !label->text.empty()) {
            keys.push_back({child, textSize(*label)});
        }
    }
    engine::Vec2 keysSize{0, 0};
    for (const Block& key : keys) {
        keysSize = {std::max(keysSize.x, key.size.x),
                    keysSize.y + key.size.y + (keysSize.y > 0 ? kLineGap : 0)};
    }
    const engine::Vec2 row{keysSize.x + (button ? kKeyGap + button->size.x : 0),
                           std::max(keysSize.y, button ? button->size.y : 0)};
    // The game's time heads the panel, a child of the map screen of its own.
    std::vector<Block> heads;
    engine::Vec2 headsSize{0, 0};
    for (const char* name : kHeadings) {
        const engine::TextLabel& label = childLabel(canvas::CanvasMap, name);
        if (!label.text.empty()) {
            heads.push_back({engine::ObjectRef(label.ownerId()), textSize(label)});
            headsSize = {std::max(headsSize.x, heads.back().size.x),
                         headsSize.y + heads.back().size.y + kGap};
        }
    }
    const float heading = headsSize.y;
    // The key beside its button under the list, or, where that leaves out more of the list,
    // the key over its button beside the list.
    const engine::Vec2 keyColumn{std::max(keysSize.x, button ? button->size.x : 0),
                                 keysSize.y + (button ? kGap + button->size.y : 0)};
    const auto outerFor = [&](bool beside, engine::Vec2 listSize) {
        const engine::Vec2 body =
            beside ? engine::Vec2{listSize.x + kKeyGap + keyColumn.x,
                                  std::max(listSize.y, keyColumn.y)}
                   : engine::Vec2{std::max(listSize.x, row.x), listSize.y + kGap + row.y};
        return engine::Vec2{std::max(headsSize.x, body.x) + 2 * kPad, heading + body.y + 2 * kPad};
    };
    const float right = around.plus->max.x, bottom = around.plus->max.y + kMargin;
    // Below the timer, or the screen's top; below the title too where the panel reaches it.
    const auto topFor = [&](float width) {
        float t = around.timer ? around.timer->min.y : canvas::worldScreenHeightHalf / scale;
        if (around.title && around.title->max.x > right - width) {
            t = std::min(t, around.title->min.y);
        }
        return t - kMargin;
    };
    const std::string whole = list.text;
    const auto fitted = [&](bool beside) {
        list.text = whole;
        while (list.text.find('\n') != std::string::npos) {
            const engine::Vec2 outer = outerFor(beside, textSize(list));
            if (outer.y <= topFor(outer.x) - bottom) {
                break;
            }
            dropLastLine(list);
        }
        return list.text;
    };
    const std::string stacked = fitted(false);
    const std::string besideText = fitted(true);
    const bool beside =
        besideText.size() > stacked.size() &&
        outerFor(true, textSize(list)).x * scale <= kWidestShare * 2 * canvas::worldScreenWidthHalf;
    list.text = beside ? besideText : stacked;
    const engine::Vec2 listSize = textSize(list);
    const engine::Vec2 outer = outerFor(beside, listSize);
    const float z = panel.localPosition().z;
    const engine::Vec2 at{right - outer.x / 2, topFor(outer.x) - outer.y / 2};
    panel.setLocalPosition({at.x * scale, at.y * scale, z});
    spriteOf(panel).stretch = outer;

    // Children's places from the panel's top left corner inward.
    const float left = -outer.x / 2 + kPad, top = outer.y / 2 - kPad - heading;
    const auto put = [](engine::ObjectRef object, float x, float y) {
        object.setLocalPosition({x, y, object.localPosition().z});
    };
    float headY = at.y + top + heading;
    for (const Block& head : heads) {
        put(head.object, (at.x + left) * scale, (headY - head.size.y / 2) * scale);
        headY -= head.size.y + kGap;
    }
    put(listObject, left, top - listSize.y / 2);
    const float keysLeft = beside ? left + listSize.x + kKeyGap : left;
    float y = beside ? top : top - listSize.y - kGap - (row.y - keysSize.y) / 2;
    for (const Block& key : keys) {
        put(key.object, keysLeft, y - key.size.y / 2);
        y -= key.size.y + kLineGap;
    }
    if (button) {
        const float buttonY = beside ? top - keysSize.y - kGap - button->size.y / 2
                                     : top - listSize.y - kGap - row.y / 2;
        put(button->object, outer.x / 2 - kPad - button->size.x / 2, buttonY);
    }
}

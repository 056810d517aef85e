/*
 * Works out rectangles in world units, around a centre or for a text label, and the area two of
 * them share. Both text methods start from textBox, which estimates from the characters; ofText
 * then takes its left and right sides from the measured ink where there is some.
 */
#include "core/ScreenBox.h"

#include "core/TextInk.h"

#include <algorithm>
#include <optional>

float ScreenBox::overlap(const ScreenBox& o) const {
    const float w = std::min(max.x, o.max.x) - std::max(min.x, o.min.x);
    const float h = std::min(max.y, o.max.y) - std::max(min.y, o.min.y);
    // Each span must be positive by itself: boxes apart on both axes give two negative spans,
    // whose product would look like an overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

ScreenBox ScreenBox::around(engine::Vec3 centre, engine::Vec2 size) {
    return {{centre.x - size.x / 2, centre.y - size.y / 2},
            {centre.x + size.x / 2, centre.y + size.y / 2}};
}

namespace {

// Character widths in line heights, for narrow and wide (CJK) characters.
struct Widths {
    float narrow;
    float wide;
};

ScreenBox textBox(const engine::TextLabel& label, engine::Vec3 at, Widths widths, float scale) {
    const float size = label.size * scale;
    float widest = 0, width = 0;
    int lines = 1;
    for (const char c : label.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
        } else if ((byte & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are passed over, so a character counts once, by its lead
            // byte; a lead from 0xE0 up, of three bytes or more, counts as wide. At size 10 with
            // widths 0.58 and 1, one of each takes 15.8.
            width += size * (byte >= 0xE0 ? widths.wide : widths.narrow);
        }
    }
    // The last line has no newline to end it, so it is compared here.
    widest = std::max(widest, width);
    const float height = size * static_cast<float>(lines);
    const float left = label.align == engine::TextAlign::Left    ? at.x
                       : label.align == engine::TextAlign::Right ? at.x - widest
                                                                 : at.x - widest / 2;
    return {{left, at.y - height / 2}, {left + widest, at.y + height / 2}};
}

} // namespace

ScreenBox ScreenBox::ofText(const engine::TextLabel& label, engine::Vec3 at, float scale) {
    const ScreenBox guess = textBox(label, at, {0.58f, 1.0f}, scale);
    const std::optional<render::TextExtent> ink = inkOf(label);
    if (!ink || ink->ink.x1 <= ink->ink.x0) {
        return guess;
    }
    return {{at.x + ink->ink.x0 * scale, guess.min.y}, {at.x + ink->ink.x1 * scale, guess.max.y}};
}

ScreenBox ScreenBox::ofName(const engine::TextLabel& label, engine::Vec3 at) {
    return textBox(label, at, {0.42f, 0.95f}, 1);
}

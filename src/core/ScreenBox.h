#pragma once

#include "engine/TextLabel.h"
#include "engine/Vec.h"

/// An axis-aligned rectangle in world units, for laying things out on the screen.
struct ScreenBox {
    engine::Vec2 min;
    engine::Vec2 max;

    /// Whether a point lies inside, or within `pad` of an edge.
    bool holds(engine::Vec2 p, float pad) const { return holdsX(p.x, pad) && holdsY(p.y, pad); }
    /// The same of one axis: whether the box spans `x` (`y`), give or take `pad`.
    bool holdsX(float x, float pad) const { return x > min.x - pad && x < max.x + pad; }
    bool holdsY(float y, float pad) const { return y > min.y - pad && y < max.y + pad; }
    /// The area two boxes share, 0 when they do not meet.
    float overlap(const ScreenBox& o) const;

    static ScreenBox around(engine::Vec3 centre, engine::Vec2 size);
    /// The screen a text label at `at` covers: as wide as its ink, measured with the game's
    /// font, a line high per line. Without the font, a guess from its length that errs on the
    /// wide side: wide characters (CJK) about a line high, the others about half of one.
    /// `scale`: how many times its size the text is drawn.
    static ScreenBox ofText(const engine::TextLabel& label, engine::Vec3 at, float scale = 1);
    /// The same, closer to the drawn glyphs (a Latin letter about 0.42 of a line high, a wide
    /// character 0.95): for names packed closely on the map, which a wide guess would hide.
    static ScreenBox ofName(const engine::TextLabel& label, engine::Vec3 at);
};

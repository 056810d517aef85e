#pragma once

#include "engine/Component.h"
#include "engine/Vec.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

/// A user-interface text, drawn at its object's place. Lines are separated by LF or CR LF.
class TextLabel : public Component {
  public:
    std::string text;
    /// Line height in the object's local units (world units when `fixedSize`).
    float size = 20;
    /// Keeps the text the same size on screen however its object is scaled, as names on a
    /// zoomed map should.
    bool fixedSize = false;
    Color color{0, 0, 0, 1};
    /// A rim drawn around every glyph, for contrast on a busy background; alpha 0: none.
    Color halo{0, 0, 0, 0};
    /// A rectangle drawn behind the whole text; alpha 0: none.
    Color panel{0, 0, 0, 0};
    TextAlign align = TextAlign::Center;
    /// Drawing order among pictures and texts, as for sprites.
    int order = 0;
};

} // namespace engine

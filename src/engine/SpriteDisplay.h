#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Vec.h"

namespace engine {

/// Shows one picture at its object's place. Drawn by sprite order, then z, then creation.
class SpriteDisplay : public Component {
  public:
    /// The picture shown, or nullptr for none. Pictures live as long as the resources.
    const Picture* picture = nullptr;
    /// Higher orders are drawn above lower ones.
    int order = 0;
    Color color;
    /// Scales the picture alone (not the object's children), as a panel is stretched to
    /// its button's size.
    Vec2 stretch{1, 1};
};

} // namespace engine

#pragma once

#include "engine/Component.h"
#include "engine/Vec.h"

#include <vector>

namespace engine {

struct Picture;

/// A polygon, in its object's local units, that receives presses of the primary pointer and
/// takes no other part in the game.
class HitArea : public Component {
  public:
    std::vector<Vec2> polygon;

    /// A hit area shaped like a picture's outline (its bounds when it has no outline; empty
    /// when there is no picture).
    static std::vector<Vec2> fittedTo(const Picture* picture);
    /// A centred w x h rectangle.
    static std::vector<Vec2> box(Vec2 size);
    /// Whether a local point lies inside the polygon (even-odd rule).
    bool contains(Vec2 local) const;
};

} // namespace engine

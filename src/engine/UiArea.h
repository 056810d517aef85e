#pragma once

#include "engine/Component.h"
#include "engine/Key.h"
#include "engine/Vec.h"

#include <vector>

namespace engine {

/// A rectangle, centred on its object, that receives the user-interface pointer events
/// (press, release, exit, click) and passes them to the object's behaviours.
class UiArea : public Component {
  public:
    /// Width and height in the object's local units.
    Vec2 size{100, 40};
    /// Keys that press, release and click it as a pointer would, while it is active and no
    /// nearer element covers its centre.
    std::vector<Key> keys;
};

} // namespace engine

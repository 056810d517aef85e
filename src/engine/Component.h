#pragma once

#include "engine/ObjectId.h"

namespace engine {

/// Something attached to a scene object. Components live and die with their object.
class Component {
  public:
    virtual ~Component() = default;
    /// The object this component is attached to.
    ObjectId ownerId() const { return owner_; }

  private:
    friend void attachOwner(Component& component, ObjectId owner);
    ObjectId owner_;
};

/// Records the object a component belongs to; only the scene calls it.
inline void attachOwner(Component& component, ObjectId owner) {
    component.owner_ = owner;
}

} // namespace engine

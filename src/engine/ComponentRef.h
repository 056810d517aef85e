#pragma once

#include "engine/MissingObject.h"
#include "engine/ObjectRef.h"

namespace engine {

/// A weak reference to a component: it reads as none once its object is destroyed.
template <typename T> class ComponentRef {
  public:
    ComponentRef() = default;
    /// Refers to `component` (nullptr: none).
    ComponentRef(T* component)
        : object_(component ? ObjectRef(component->ownerId()) : ObjectRef()),
          component_(component) {}

    /// The component, or nullptr when none or destroyed.
    T* get() const { return component_ && object_.alive() ? component_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    /// The component; throws MissingObject when none or destroyed.
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    T& require() const {
        if (T* c = get()) {
            return *c;
        }
        throw MissingObject("component no longer exists");
    }
    /// The object it belongs to.
    ObjectRef object() const { return object_; }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

} // namespace engine

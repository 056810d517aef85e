#pragma once

#include "engine/ObjectId.h"
#include "engine/SceneObject.h"
#include "engine/Vec.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// A weak reference to a scene object of the current scene, with the object operations.
/// It reads as none once the object is destroyed; using it then throws MissingObject.
class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(ObjectId id) : id_(id) {}

    ObjectId id() const { return id_; }
    /// Whether it refers to a live object.
    bool alive() const;
    explicit operator bool() const { return alive(); }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

    const std::string& name() const;
    const std::string& tag() const;
    bool active() const;
    /// Active itself and every ancestor.
    bool activeWithAncestors() const;
    void setActive(bool active) const;

    ObjectRef parent() const;
    const std::vector<ObjectId>& children() const;
    /// The direct child with exactly this name, or none.
    ObjectRef findChild(std::string_view name) const;
    /// Makes `parent` (none: the scene root) the parent, keeping world position and scale.
    void setParent(ObjectRef parent) const;

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p) const;
    Vec3 localScale() const;
    void setLocalScale(Vec3 s) const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p) const;
    /// The product of the local scales from the root down to this object.
    Vec3 worldScale() const;

    /// The first component of type T on this object itself, or nullptr.
    template <typename T> T* component() const;
    /// The first T on this object or its active descendants, depth first (inactive objects
    /// and their subtrees are skipped; this object's ancestors are not looked at).
    template <typename T> T* firstInSubtree() const;
    /// Every such T in the same order.
    template <typename T> std::vector<T*> allInSubtree() const;
    /// Adds a component and returns it.
    template <typename T, typename... Args> T* addComponent(Args&&... args) const;

    SceneObject& data() const;

  private:
    ObjectId id_;
};

} // namespace engine

// The component templates above are defined with the scene they search.
#include "engine/Scene.h"

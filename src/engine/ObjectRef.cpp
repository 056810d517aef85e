/*
 * Carries out object operations by looking the id up in the current scene on each call, so a
 * reference holds no pointer that could dangle. Most calls go through data, which throws
 * MissingObject for a dead id. World position and scale are not stored: they are worked out from
 * the local values up the parent chain each time.
 */
#include "engine/ObjectRef.h"

#include "engine/Scene.h"

namespace engine {

// ObjectRef: every operation goes through the current scene, so a stale handle fails loudly.

bool ObjectRef::alive() const {
    return Scene::current().alive(id_);
}
SceneObject& ObjectRef::data() const {
    return Scene::current().get(id_);
}
const std::string& ObjectRef::name() const {
    return data().name;
}
const std::string& ObjectRef::tag() const {
    return data().tag;
}
bool ObjectRef::active() const {
    return data().active;
}

bool ObjectRef::activeWithAncestors() const {
    Scene& scene = Scene::current();
    for (ObjectId id = id_; !id.isNone();) {
        const SceneObject& object = scene.get(id);
        if (!object.active) {
            return false;
        }
        // A root's parent is none, which ends the walk.
        id = object.parent;
    }
    return true;
}

void ObjectRef::setActive(bool active) const {
    // Goes through the scene rather than writing the flag, since the scene also runs pending
    // set-ups or tells its deactivate listener.
    Scene::current().setActive(id_, active);
}
ObjectRef ObjectRef::parent() const {
    return ObjectRef(data().parent);
}
const std::vector<ObjectId>& ObjectRef::children() const {
    // This refers to the live list, so take a copy before a loop that reparents or destroys
    // children.
    return data().children;
}

ObjectRef ObjectRef::findChild(std::string_view name) const {
    Scene& scene = Scene::current();
    for (ObjectId child : data().children) {
        if (scene.get(child).name == name) {
            return ObjectRef(child);
        }
    }
    return {};
}

void ObjectRef::setParent(ObjectRef parent) const {
    Scene::current().setParent(id_, parent.id_);
}
Vec3 ObjectRef::localPosition() const {
    return data().localPosition;
}
void ObjectRef::setLocalPosition(Vec3 p) const {
    data().localPosition = p;
}
Vec3 ObjectRef::localScale() const {
    return data().localScale;
}
void ObjectRef::setLocalScale(Vec3 s) const {
    data().localScale = s;
}

Vec3 ObjectRef::worldScale() const {
    const SceneObject& object = data();
    if (object.parent.isNone()) {
        return object.localScale;
    }
    // Local scales of 2 on the parent and 3 here give 6.
    return multiply(ObjectRef(object.parent).worldScale(), object.localScale);
}

Vec3 ObjectRef::worldPosition() const {
    const SceneObject& object = data();
    if (object.parent.isNone()) {
        return object.localPosition;
    }
    ObjectRef parentRef(object.parent);
    // The parent's scale stretches the local offset: parent at 10 with scale 2 and a local 3 gives
    // 16.
    return parentRef.worldPosition() + multiply(parentRef.worldScale(), object.localPosition);
}

void ObjectRef::setWorldPosition(Vec3 p) const {
    SceneObject& object = data();
    if (object.parent.isNone()) {
        object.localPosition = p;
        return;
    }
    ObjectRef parentRef(object.parent);
    // Inverse of worldPosition: (16 - 10) / 2 gives back the local 3.
    object.localPosition = divide(p - parentRef.worldPosition(), parentRef.worldScale());
}

} // namespace engine

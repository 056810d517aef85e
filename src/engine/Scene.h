#pragma once

#include "engine/MissingObject.h"
#include "engine/ObjectRef.h"
#include "engine/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

/// The scene graph: owns every scene object, keeps creation order, destroys at once.
/// There is one current scene; ObjectRef works on it.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene ObjectRef works on.
    static Scene& current();

    /// Makes a new active object at the root.
    ObjectRef create(std::string name);
    /// Destroys an object and its descendants at once: they leave every search, their handles
    /// read as none and their routines and timers stop. Memory is freed at the end of the event.
    void destroy(ObjectRef object);
    /// Frees what destroy left behind; the engine calls it between events.
    void collectGarbage();

    bool alive(ObjectId id) const;
    SceneObject& get(ObjectId id);

    /// The first object, in creation order, with this tag that is active in the hierarchy.
    ObjectRef firstWithTag(std::string_view tag) const;
    /// Every object with this tag, active or not, in creation order.
    std::vector<ObjectRef> allWithTag(std::string_view tag) const;
    /// Every live root object in creation order.
    std::vector<ObjectRef> roots() const;
    /// The same, without a copy (for the per-frame walk; do not change the scene meanwhile).
    const std::vector<ObjectId>& rootIds() const { return roots_; }
    /// Attaches a new object under `parent` as it stands: its position and scale are local
    /// to the parent from now on (loaders building a tree).
    void adopt(ObjectId child, ObjectId parent);

    /// Registers a behaviour added to an object so that it gets set-up, start and frame steps.
    void registerBehaviour(Behaviour* behaviour, ObjectId owner);
    /// Runs set-up of every registered behaviour not yet set up whose object is active.
    void runPendingSetUps();
    /// Runs start of every set-up behaviour not yet started whose object is active.
    void runPendingStarts();
    /// Whether a set-up or a start waits for the next frame (its object is active).
    bool hasPendingStarts() const;
    /// Calls fn on every started behaviour whose object is live and active, in creation order.
    /// Behaviours added during the walk are not visited.
    template <typename F> void forEachActiveBehaviour(F&& fn) {
        const std::size_t count = behaviours_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const BehaviourEntry entry = behaviours_[i];
            if (entry.started && alive(entry.owner) &&
                ObjectRef(entry.owner).activeWithAncestors()) {
                fn(*entry.behaviour);
            }
        }
    }

    /// Calls fn on every set-up behaviour whose object is live, active or not, in creation
    /// order. Behaviours added during the walk are not visited.
    template <typename F> void forEachBehaviour(F&& fn) {
        const std::size_t count = behaviours_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const BehaviourEntry entry = behaviours_[i];
            if (entry.setUp && alive(entry.owner)) {
                fn(*entry.behaviour);
            }
        }
    }

    /// Called with the id of every destroyed object (the scheduler drops its routines).
    void setDestroyListener(std::function<void(ObjectId)> listener);
    /// Called whenever an object is deactivated (the scheduler stops routines of inactive
    /// objects).
    void setDeactivateListener(std::function<void()> listener);
    /// Sets an object's own active flag; activating runs pending set-ups.
    void setActive(ObjectId id, bool active);
    /// Makes `parent` (none: the root) the parent of `child`, keeping world position and scale.
    void setParent(ObjectId child, ObjectId parent);

    std::size_t liveObjectCount() const { return liveCount_; }

  private:
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<SceneObject> object;
    };
    struct BehaviourEntry {
        Behaviour* behaviour;
        ObjectId owner;
        bool setUp = false;
        bool started = false;
    };

    void destroyRecursive(ObjectId id);
    void detachFromParent(ObjectId id);
    void addRoot(ObjectId id);
    void compactBehaviours();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<BehaviourEntry> behaviours_;
    std::vector<ObjectId> roots_; // creation order
    bool behavioursDirty_ = false;
    // Behaviours not started yet: when none are, the per-frame set-up and start passes have
    // nothing to look for.
    std::size_t unstarted_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::size_t liveCount_ = 0;
    std::function<void(ObjectId)> destroyListener_;
    std::function<void()> deactivateListener_;
};

template <typename T> T* ObjectRef::component() const {
    for (auto& c : data().components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

namespace detail {
template <typename T> T* firstInSubtree(Scene& scene, ObjectId id) {
    SceneObject& object = scene.get(id);
    if (!object.active) {
        return nullptr;
    }
    for (auto& c : object.components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    for (ObjectId child : object.children) {
        if (T* t = firstInSubtree<T>(scene, child)) {
            return t;
        }
    }
    return nullptr;
}
template <typename T> void allInSubtree(Scene& scene, ObjectId id, std::vector<T*>& out) {
    SceneObject& object = scene.get(id);
    if (!object.active) {
        return;
    }
    for (auto& c : object.components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    for (ObjectId child : object.children) {
        allInSubtree<T>(scene, child, out);
    }
}
void attachComponent(Scene& scene, ObjectId owner, std::unique_ptr<Component> component);
} // namespace detail

template <typename T> T* ObjectRef::firstInSubtree() const {
    data(); // a dead handle throws here
    return detail::firstInSubtree<T>(Scene::current(), id_);
}

template <typename T> std::vector<T*> ObjectRef::allInSubtree() const {
    data();
    std::vector<T*> out;
    detail::allInSubtree<T>(Scene::current(), id_, out);
    return out;
}

template <typename T, typename... Args> T* ObjectRef::addComponent(Args&&... args) const {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    detail::attachComponent(Scene::current(), id_, std::move(component));
    return raw;
}

} // namespace engine

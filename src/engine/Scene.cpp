/*
 * Keeps scene objects in reusable slots addressed by index plus generation, so a handle to a
 * destroyed object is recognised as dead instead of reaching the slot's next occupant. Destroying
 * moves an object to a graveyard, and collectGarbage frees it later, so code of its behaviours
 * still on the call stack keeps valid memory. Behaviours sit in one flat list of raw pointers and
 * pass through set-up, then start, once their object is active. Slot order is not creation order,
 * so serial numbers decide wherever creation order counts.
 */
#include "engine/Scene.h"

#include "engine/Behaviour.h"

#include <algorithm>

namespace engine {

namespace {
Scene* gCurrent = nullptr;
} // namespace

Scene::Scene() {
    gCurrent = this;
}

Scene::~Scene() {
    // Behaviours may refer to one another while they are torn down; take them all out of the
    // graph first, then free.
    for (Slot& slot : slots_) {
        if (slot.object) {
            graveyard_.push_back(std::move(slot.object));
        }
    }
    // The raw pointers go before the graveyard that owns their behaviours. With every slot emptied
    // above, alive() is false for each id while component destructors run.
    behaviours_.clear();
    roots_.clear();
    graveyard_.clear();
    // A scene made later may already have taken over as the current one; then it stays.
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

Scene& Scene::current() {
    if (!gCurrent) {
        throw MissingObject("no scene");
    }
    return *gCurrent;
}

ObjectRef Scene::create(std::string name) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only after the possible emplace_back, which can move the slots.
    Slot& slot = slots_[index];
    slot.object = std::make_unique<SceneObject>();
    slot.object->name = std::move(name);
    slot.object->serial = nextSerial_++;
    ++liveCount_;
    const ObjectId id{index, slot.generation};
    roots_.push_back(id);
    return ObjectRef(id);
}

// A handle {3, 1} dies with its object: the slot moves to generation 2, and the next object there
// is {3, 2}. The null check covers a slot that is vacant.
bool Scene::alive(ObjectId id) const {
    return !id.isNone() && id.index < slots_.size() &&
           slots_[id.index].generation == id.generation && slots_[id.index].object != nullptr;
}

SceneObject& Scene::get(ObjectId id) {
    if (!alive(id)) {
        throw MissingObject("object no longer exists");
    }
    return *slots_[id.index].object;
}

// Leaves the object in neither a child list nor the roots, so the caller must attach or destroy it
// next.
void Scene::detachFromParent(ObjectId id) {
    SceneObject& object = get(id);
    if (alive(object.parent)) {
        auto& siblings = get(object.parent).children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), id), roots_.end());
    }
    object.parent = {};
}

// Keeps roots_ sorted by serial: with roots 1, 4 and 9, object 6 goes in before 9. create() can
// simply append, because a new serial is the highest so far.
void Scene::addRoot(ObjectId id) {
    const std::uint64_t serial = get(id).serial;
    const auto at = std::find_if(roots_.begin(), roots_.end(),
                                 [&](ObjectId r) { return get(r).serial > serial; });
    roots_.insert(at, id);
}

void Scene::adopt(ObjectId child, ObjectId parent) {
    detachFromParent(child);
    get(parent).children.push_back(child);
    get(child).parent = parent;
}

void Scene::destroy(ObjectRef object) {
    if (!object.alive()) {
        return;
    }
    detachFromParent(object.id());
    destroyRecursive(object.id());
}

// Children go before their parent, and the listener hears of them in that order. Only the topmost
// object is detached, by destroy(); the links below it vanish with their objects.
void Scene::destroyRecursive(ObjectId id) {
    const std::vector<ObjectId> children = get(id).children;
    for (ObjectId child : children) {
        destroyRecursive(child);
    }
    Slot& slot = slots_[id.index];
    graveyard_.push_back(std::move(slot.object));
    // Wraps to 1, so generation 0 is never given out.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(id.index);
    --liveCount_;
    behavioursDirty_ = true;
    // By now the id is no longer alive, so the listener can compare it but not look the object up.
    if (destroyListener_) {
        destroyListener_(id);
    }
}

void Scene::compactBehaviours() {
    if (!behavioursDirty_) {
        return;
    }
    // The predicate also counts, which works because remove_if calls it exactly once per entry. A
    // dead entry that never started takes 1 off unstarted_; a started one was already taken off in
    // runPendingStarts().
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [this](const BehaviourEntry& e) {
                                         const bool gone = !alive(e.owner);
                                         unstarted_ -= gone && !e.started;
                                         return gone;
                                     }),
                      behaviours_.end());
    behavioursDirty_ = false;
}

void Scene::collectGarbage() {
    // Must come before the graveyard is cleared, or entries would point at freed behaviours.
    compactBehaviours();
    graveyard_.clear();
}

ObjectRef Scene::firstWithTag(std::string_view tag) const {
    ObjectRef best;
    std::uint64_t bestSerial = UINT64_MAX;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const auto& object = slots_[i].object;
        // A reused low slot can hold a younger object: serial 7 in slot 0 loses to serial 2 in
        // slot 1. The walk up the ancestors comes last, only for a better candidate.
        if (object && object->tag == tag && object->serial < bestSerial) {
            ObjectRef ref(ObjectId{i, slots_[i].generation});
            if (ref.activeWithAncestors()) {
                best = ref;
                bestSerial = object->serial;
            }
        }
    }
    return best;
}

std::vector<ObjectRef> Scene::allWithTag(std::string_view tag) const {
    std::vector<std::pair<std::uint64_t, ObjectRef>> found;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const auto& object = slots_[i].object;
        if (object && object->tag == tag) {
            found.emplace_back(object->serial, ObjectRef(ObjectId{i, slots_[i].generation}));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ObjectRef> out;
    for (auto& [serial, ref] : found) {
        out.push_back(ref);
    }
    return out;
}

std::vector<ObjectRef> Scene::roots() const {
    std::vector<ObjectRef> out;
    for (ObjectId id : roots_) {
        out.emplace_back(id);
    }
    return out;
}

void Scene::registerBehaviour(Behaviour* behaviour, ObjectId owner) {
    behaviours_.push_back({behaviour, owner});
    ++unstarted_;
}

void Scene::runPendingSetUps() {
    // A behaviour starts only after its set-up, so no unstarted ones means no set-up is pending
    // either.
    if (unstarted_ == 0) {
        return;
    }
    // The size is read afresh each round, so behaviours added by a setUp() are set up in this same
    // pass.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        BehaviourEntry& entry = behaviours_[i];
        if (!entry.setUp && alive(entry.owner) && ObjectRef(entry.owner).activeWithAncestors()) {
            // Set before the call: setUp() may activate an object, which re-enters this function
            // and would otherwise run it twice.
            entry.setUp = true;
            Behaviour* behaviour = entry.behaviour; // the vector may grow inside setUp()
            behaviour->setUp();
        }
    }
}

bool Scene::hasPendingStarts() const {
    // Behaviours of inactive objects stay unstarted for as long as they are: they wait for
    // nothing a frame would bring.
    return unstarted_ > 0 &&
           std::any_of(behaviours_.begin(), behaviours_.end(), [this](const BehaviourEntry& e) {
               return !e.started && alive(e.owner) && ObjectRef(e.owner).activeWithAncestors();
           });
}

void Scene::runPendingStarts() {
    if (unstarted_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        BehaviourEntry& entry = behaviours_[i];
        // A behaviour added during a start() has no set-up yet, so it is passed over here until a
        // set-up pass has reached it.
        if (entry.setUp && !entry.started && alive(entry.owner) &&
            ObjectRef(entry.owner).activeWithAncestors()) {
            entry.started = true;
            --unstarted_;
            Behaviour* behaviour = entry.behaviour;
            behaviour->start();
        }
    }
}

void Scene::setDestroyListener(std::function<void(ObjectId)> listener) {
    destroyListener_ = std::move(listener);
}

void Scene::setDeactivateListener(std::function<void()> listener) {
    deactivateListener_ = std::move(listener);
}

void Scene::setActive(ObjectId id, bool active) {
    SceneObject& object = get(id);
    if (object.active == active) {
        return;
    }
    object.active = active;
    if (active) {
        // Set-ups run before setActive() returns. An object under an inactive ancestor still
        // waits.
        runPendingSetUps();
    } else if (deactivateListener_) {
        deactivateListener_();
    }
}

void Scene::setParent(ObjectId child, ObjectId parent) {
    ObjectRef childRef(child);
    // Read while the old parent still applies, since detaching changes both values.
    const Vec3 worldPosition = childRef.worldPosition();
    const Vec3 worldScale = childRef.worldScale();
    if (!parent.isNone()) {
        // Walks up from the new parent before anything is changed, so a refused move leaves the
        // graph as it was.
        for (ObjectId a = parent; !a.isNone(); a = get(a).parent) {
            if (a == child) {
                throw MissingObject("an object cannot become its own descendant");
            }
        }
    }
    detachFromParent(child);
    SceneObject& object = get(child);
    if (!parent.isNone()) {
        get(parent).children.push_back(child);
        object.parent = parent;
    } else {
        addRoot(child);
    }
    const Vec3 parentScale = parent.isNone() ? Vec3{1, 1, 1} : ObjectRef(parent).worldScale();
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    object.localScale = divide(worldScale, parentScale);
    childRef.setWorldPosition(worldPosition);
}

namespace detail {
void attachComponent(Scene& scene, ObjectId owner, std::unique_ptr<Component> component) {
    SceneObject& object = scene.get(owner);
    attachOwner(*component, owner);
    Component* raw = component.get();
    object.components.push_back(std::move(component));
    // Only registers the behaviour; its setUp() waits for the next set-up pass.
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
        scene.registerBehaviour(behaviour, owner);
    }
}
} // namespace detail

} // namespace engine

#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Game code attached to a scene object. The engine calls the hooks: set-up when the object
/// is created (or first activated), start before its first frame, a step every frame while
/// active, and the pointer hooks. Operations can be called by name (delayed calls, button
/// wiring) once defined with defineOperation.
class Behaviour : public Component {
  public:
    /// Set-up: runs once, when the object is created active or is first activated.
    virtual void setUp() {}
    /// Start: runs once, before the object's first frame, after every set-up of its load.
    virtual void start() {}
    /// Per-frame step, while the object is active in the hierarchy. A game at rest steps no
    /// frames: a step that moves something each frame keeps frames coming (each changed
    /// frame is followed by another), but one that changes what is drawn only now and then
    /// needs a routine, a timer or a delayed call to be woken for it.
    virtual void onFrame() {}
    /// The screen changed size or density (a rotation, a browser toolbar, a window resize or
    /// move to another display); anchored objects are already in their new places and sizes. Called
    /// whether the object is active or not.
    virtual void onScreenResize() {}
    /// The primary pointer went down on this object's hit area.
    virtual void onHitAreaPress() {}
    /// User-interface events of the object's button or interface area.
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onLeave() {}
    /// A press and release on the element: every behaviour of the object hears it, after the
    /// button's own operation (`Button::onClick`, named in the scene) has run.
    virtual void onElementClick() {}

    /// The object this behaviour is attached to.
    ObjectRef object() const { return ObjectRef(ownerId()); }

    /// Runs a routine at once until its first wait; it stops when the object is destroyed or
    /// deactivated.
    void startRoutine(Routine routine);
    /// Calls the named operation once after `delaySeconds`.
    void callLater(std::string_view operation, double delaySeconds);
    /// Calls the named operation at once when `firstDelaySeconds` is 0 (else after it), then
    /// every `intervalSeconds`, until the object is destroyed.
    void callEvery(std::string_view operation, double firstDelaySeconds, double intervalSeconds);

    /// Calls an operation defined under `name`; false when there is none.
    bool callOperation(std::string_view name);

    /// The name it was registered under (set when the scene or a template makes it).
    const std::string& typeName() const { return typeName_; }
    void setTypeName(std::string name) { typeName_ = std::move(name); }

  protected:
    /// Makes an operation callable by name.
    void defineOperation(std::string name, std::function<void()> fn);

  private:
    struct Operation {
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Operation> operations_;
    std::string typeName_;
};

} // namespace engine

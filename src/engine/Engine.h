#pragma once

#include "engine/BehaviourRegistry.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Result.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SoundPlayer.h"
#include "render/DrawList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class SpriteDisplay;
class TextLabel;

/// How the interface pinned to the screen (ScreenAnchor) follows the screen's physical
/// height: drawn at its authored size up to `fullSizeHeightMm`, on a taller screen smaller by
/// the ratio, so that it keeps its size in millimetres. A screen whose density is not known
/// is taken as `unknownDensityHeightMm` high. 0: always at the authored size.
struct InterfaceSizing {
    float fullSizeHeightMm = 0;
    float unknownDensityHeightMm = 0;
};

/// What a backend gives the engine.
struct EngineConfig {
    std::string assetsDir;
    Device device;
    InterfaceSizing interface;
    AudioOutput* audio = nullptr;    // none: silent
    AssetArrival* arrival = nullptr; // none: every asset file is there from the start
};

/// The 2D platform. One frame (`step`) runs, in this order:
///  1. the clock advances;
///  2. pending set-ups and starts;
///  3. input: queued events are applied; presses, moves and releases reach user-interface
///     elements (buttons, interface areas) first, then hit areas (primary pointer only);
///     then keys press and release the elements that name them; the button under a mouse
///     pointer is lit;
///  4. every fixed step that fell due (50 per second): routines waiting for it resume;
///  5. timers and delayed calls that fell due, earliest first;
///  6. starts of objects made during 3 to 5;
///  7. per-frame steps of every active behaviour, in creation order;
///  8. routines waiting for the end of the frame resume;
///  9. destroyed objects are freed.
/// A failure inside one event ends that event only and is logged. An interface element that
/// is hidden while pressed gets its release (and no click) right after the event that hid it,
/// as a finger lifted: no element stays pressed while out of sight.
class Engine {
  public:
    static constexpr double kFixedStep = 0.02;
    /// A decoded mesh no draw list or other reader asked for in this long (at most twice as
    /// long) is emptied, and decoded again when it is next asked for.
    static constexpr double kUnaskedMeshSeconds = 2;
    /// World units per logical pixel: a logical pixel means the same on every screen, and a
    /// pointer moved by one logical pixel moves 1.3 world units, as the game's drag expects.
    static constexpr float kWorldUnitsPerLogicalPixel = 1.3f;

    Engine(EngineConfig config, const BehaviourRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    Scene& scene() { return *scene_; }
    Scheduler& scheduler() { return *scheduler_; }
    Input& input() { return input_; }
    Resources& resources() { return *resources_; }
    Device& device() { return config_.device; }
    Camera& camera() { return camera_; }
    AudioOutput* audio() { return config_.audio; }

    /// Seconds on the frame clock since the engine started.
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frames_; }

    /// Loads a scene description (a file under the assets folder) and sets up its behaviours.
    Status loadScene(const std::string& file);
    /// Makes a new object tree from a template; throws MissingObject when there is none.
    /// Its behaviours are set up at once and start before its first frame.
    ObjectRef createFromTemplate(std::string_view templatePath);

    /// Takes a new screen size in device pixels: when it differs, anchored objects are put
    /// back on their screen edges and every behaviour hears of it (onScreenResize).
    void setScreenSize(int width, int height);
    /// Takes a new screen density, device pixels a millimetre (0: not known); a change is
    /// taken as a resize is.
    void setScreenDensity(float pixelsPerMm);
    /// The screen's density in device pixels a millimetre: the device's, or for one not
    /// known, that of a screen as high as the interface's sizing takes it; 0 when neither
    /// is known.
    float pixelsPerMm() const;
    /// How many times its authored size the pinned interface is drawn (InterfaceSizing):
    /// 1, or less on a screen physically taller than the interface's full size.
    float interfaceScale() const { return interfaceScale_; }
    /// How far the screen is seen from, in a hand-held phone's distances (Device).
    float viewingDistance() const { return config_.device.viewingDistance; }
    /// Puts every object with a ScreenAnchor at its place for the current screen.
    void applyAnchors();

    /// Runs one frame of `dt` seconds.
    void step(double dt);
    /// How long, in seconds on the frame clock, the next frame may wait when nothing else
    /// happens: 0 while input is changing, a routine runs or an object waits for its start;
    /// else the time to the next timer or delayed call; infinity when none is set. Input
    /// that arrives meanwhile needs a frame at once. A backend at rest waits this long
    /// instead of stepping frames that would change nothing.
    double secondsToNextStep() const;

    /// The visible half-width in world units (follows the screen's aspect).
    float halfWidth() const;
    /// Conversions between logical pixels (origin bottom-left) and world units.
    Vec2 logicalToWorld(Vec2 logical) const;
    Vec2 worldToLogical(Vec2 world) const;
    /// Device pixels (origin bottom-left) to logical pixels.
    Vec2 deviceToLogical(Vec2 device) const;

    /// Fills `out` with what the camera sees, back to front; pictures wholly outside the view
    /// are left out. Reuses its storage.
    void buildDrawList(render::DrawList& out);

    /// The topmost active user-interface element under a world point, or none.
    ObjectRef uiElementAt(Vec2 world);
    /// The topmost active hit area's object under a world point, or none.
    ObjectRef hitObjectAt(Vec2 world);

  private:
    struct PointerTrack {
        int pointer;
        ObjectId pressed;
        bool inside;
    };
    /// Measures the interface scale anew, puts anchored objects back and tells every behaviour.
    void screenChanged();
    void dispatchPointer(const Input::PointerChange& change);
    void dispatchKey(const Input::KeyChange& change);
    void pressAt(int pointer, Vec2 world);
    void pressElement(int pointer, ObjectRef element);
    /// Lights the button under a mouse pointer (none while a finger drives the pointer).
    void updateHover();
    void releaseTrack(PointerTrack& track, Vec2 world);
    void cancelHiddenPresses();
    bool onScreen(const Picture& picture, const render::DrawItem& item) const;
    /// Whether a text item may reach into the view, by a bound on its size.
    bool textOnScreen(const render::DrawItem& item) const;
    /// Screen pixels per picture unit of a drawn item, along its larger axis.
    float pixelsPerUnit(const render::DrawItem& item) const;
    /// Adds the drawn items of an object placed under `parentPosition` and `parentScale`, and
    /// of its children, to the unsorted list.
    void collectDrawItems(ObjectId id, Vec3 parentPosition, Vec3 parentScale);
    /// Fills `item` (placed and scaled) with a sprite's picture, tinted by its button if it
    /// has one; false: nothing of it would show.
    bool spriteItem(const SpriteDisplay& sprite, const Button* button,
                    render::DrawItem& item) const;
    /// Fills `item` with a label's text; false: nothing of it would show.
    bool textItem(const TextLabel& label, render::DrawItem& item) const;
    /// Appends the collected items to `out`, back to front.
    void appendSorted(render::DrawList& out);
    PointerTrack* track(int pointer);
    template <typename F> void forBehaviours(ObjectId object, F&& fn);
    friend class SceneLoader;

    EngineConfig config_;
    const BehaviourRegistry& registry_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Resources> resources_;
    Input input_;
    Camera camera_;
    float interfaceScale_ = 1;
    double time_ = 0;
    double nextMeshSweep_ = 0; // when buildDrawList next empties the meshes not asked for
    std::uint64_t frames_ = 0;
    std::uint64_t fixedStepsDone_ = 0;
    std::vector<PointerTrack> tracks_;
    ObjectId hovered_;
    bool deactivated_ = false;
    struct SortKey {
        int order;
        float z;
        std::uint64_t serial;
        std::uint32_t item;
    };
    std::vector<SortKey> sortKeys_;
    std::vector<render::DrawItem> unsorted_;
};

} // namespace engine

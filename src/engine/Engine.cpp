/*
 * Runs the game: it owns the scene, scheduler and resources, fits the interface to the screen, and
 * advances everything one frame per step call. Scene files and templates are built into objects
 * before their pending set-ups run. Within a step, input comes first, then fixed steps, timed
 * work, the behaviours' frame hooks and end-of-frame work. Between steps, secondsToNextStep tells
 * how long nothing is due.
 */
#include "engine/Engine.h"

#include "engine/Behaviour.h"
#include "engine/FileBytes.h"
#include "engine/Guarded.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneLoader.h"
#include "engine/ScreenAnchor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
Engine* gCurrent = nullptr;
// After a long stall (a debugger, a hidden browser tab) the game catches up at most this many
// fixed steps in one frame rather than freezing.
constexpr std::uint64_t kMaxFixedStepsPerFrame = 10;

// Gives 1 for a screen that looks no taller than fullSizeHeightMm, and less for a taller one. With
// fullSizeHeightMm at 60, 1200 pixels at 10 a millimetre are 120 mm: 0.5 at viewing distance 1,
// but 1 at distance 2, where it looks 60 mm tall.
float measuredInterfaceScale(const InterfaceSizing& sizing, const Device& device,
                             float pixelsPerMm) {
    if (sizing.fullSizeHeightMm <= 0 || pixelsPerMm <= 0) {
        return 1;
    }
    // The height as it looks from a phone's distance.
    const float seenHeightMm = static_cast<float>(std::max(1, device.screenHeight)) / pixelsPerMm /
                               std::max(1.0f, device.viewingDistance);
    return std::min(1.0f, sizing.fullSizeHeightMm / seenHeightMm);
}

} // namespace

// The listeners set here capture this engine's address, so it must stay in place while the scene
// can call them.
Engine::Engine(EngineConfig config, const BehaviourRegistry& registry)
    : config_(std::move(config)), registry_(registry), scene_(std::make_unique<Scene>()),
      scheduler_(std::make_unique<Scheduler>()),
      resources_(std::make_unique<Resources>(config_.assetsDir, config_.arrival)) {
    gCurrent = this;
    scene_->setDestroyListener([this](ObjectId id) { scheduler_->dropObject(id); });
    scene_->setDeactivateListener([this] {
        scheduler_->dropInactive();
        deactivated_ = true;
    });
    tracks_.reserve(8);
    interfaceScale_ = measuredInterfaceScale(config_.interface, config_.device, pixelsPerMm());
}

Engine::~Engine() {
    // Routines refer to behaviours: stop them before the objects go.
    scheduler_.reset();
    scene_.reset();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

Engine& Engine::current() {
    if (!gCurrent) {
        throw MissingObject("no engine");
    }
    return *gCurrent;
}

Status Engine::loadScene(const std::string& file) {
    const std::string path = config_.assetsDir + "/" + file;
    auto text = readFile(path);
    if (!text) {
        return Status::failure(text.error());
    }
    try {
        const auto json = nlohmann::json::parse(text.value());
        SceneLoader::readCamera(json, camera_);
        for (const auto& object : json.value("objects", nlohmann::json::array())) {
            SceneLoader::build(*this, object, {});
        }
    } catch (const std::exception& e) {
        return Status::failure("damaged scene " + path + ": " + e.what());
    }
    // Runs after the loop, so pending set-ups find the file's objects built, and outside the try,
    // so what they throw is not reported as a damaged scene.
    guarded([&] { scene_->runPendingSetUps(); });
    return success();
}

ObjectRef Engine::createFromTemplate(std::string_view templatePath) {
    const ObjectTemplate* description = resources_->objectTemplate(templatePath);
    if (!description) {
        throw MissingObject("no template " + std::string(templatePath));
    }
    ObjectRef root = SceneLoader::build(*this, description->description, {});
    // Pending set-ups run before the caller gets the root; pending starts wait until step runs
    // them.
    scene_->runPendingSetUps();
    return root;
}

float Engine::halfWidth() const {
    const float h = static_cast<float>(std::max(1, config_.device.screenHeight));
    return camera_.halfHeight / h * static_cast<float>(config_.device.screenWidth);
}

void Engine::setScreenSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == config_.device.screenWidth && height == config_.device.screenHeight) {
        return;
    }
    config_.device.screenWidth = width;
    config_.device.screenHeight = height;
    screenChanged();
}

void Engine::setScreenDensity(float pixelsPerMm) {
    pixelsPerMm = std::max(0.0f, pixelsPerMm);
    if (pixelsPerMm == config_.device.pixelsPerMm) {
        return;
    }
    config_.device.pixelsPerMm = pixelsPerMm;
    screenChanged();
}

// A known density wins. Otherwise the screen is taken to be unknownDensityHeightMm tall: 720
// pixels over 60 mm give 12. A result of 0 makes measuredInterfaceScale return 1.
float Engine::pixelsPerMm() const {
    if (config_.device.pixelsPerMm > 0) {
        return config_.device.pixelsPerMm;
    }
    const float unknownHeight = config_.interface.unknownDensityHeightMm;
    return unknownHeight > 0
               ? static_cast<float>(std::max(1, config_.device.screenHeight)) / unknownHeight
               : 0;
}

// The scale comes first because applyAnchors passes it on; the hooks come last because they may
// read the new places.
void Engine::screenChanged() {
    interfaceScale_ = measuredInterfaceScale(config_.interface, config_.device, pixelsPerMm());
    applyAnchors();
    scene_->forEachBehaviour([](Behaviour& b) { guarded([&] { b.onScreenResize(); }); });
}

void Engine::applyAnchors() {
    const Vec2 half{halfWidth(), camera_.halfHeight};
    std::vector<ObjectId> pending = scene_->rootIds();
    while (!pending.empty()) {
        // An object is placed before its children are even queued, so a child's anchor runs after
        // its parent's.
        const ObjectId id = pending.back();
        pending.pop_back();
        SceneObject& object = scene_->get(id);
        if (const auto* anchor = ObjectRef(id).component<ScreenAnchor>()) {
            anchor->place(object, half, interfaceScale_);
        }
        pending.insert(pending.end(), object.children.begin(), object.children.end());
    }
}

Vec2 Engine::logicalToWorld(Vec2 logical) const {
    return {camera_.position.x - halfWidth() + logical.x * kWorldUnitsPerLogicalPixel,
            camera_.position.y - camera_.halfHeight + logical.y * kWorldUnitsPerLogicalPixel};
}

Vec2 Engine::worldToLogical(Vec2 world) const {
    return {(world.x - camera_.position.x + halfWidth()) / kWorldUnitsPerLogicalPixel,
            (world.y - camera_.position.y + camera_.halfHeight) / kWorldUnitsPerLogicalPixel};
}

Vec2 Engine::deviceToLogical(Vec2 device) const {
    const float perDevicePixel = 2 * camera_.halfHeight / kWorldUnitsPerLogicalPixel /
                                 static_cast<float>(std::max(1, config_.device.screenHeight));
    return {device.x * perDevicePixel, device.y * perDevicePixel};
}

void Engine::step(double dt) {
    time_ += dt;
    ++frames_;
    guarded([&] {
        scene_->runPendingSetUps();
        scene_->runPendingStarts();
    });
    const auto& pointerChanges = input_.beginFrame();
    for (const auto& change : pointerChanges) {
        guarded([&] { dispatchPointer(change); });
        cancelHiddenPresses();
        scene_->collectGarbage();
    }
    for (const auto& change : input_.keyChanges()) {
        guarded([&] { dispatchKey(change); });
        cancelHiddenPresses();
        scene_->collectGarbage();
    }
    // What lies under the pointer changes only with input: a press or a key may have
    // switched screens.
    if (!pointerChanges.empty() || !input_.keyChanges().empty()) {
        updateHover();
    }
    // Counting from the total time carries fractions of a step over to later frames. The small
    // addition keeps rounding from losing a step: 2.9999999999 counts as 3, not 2.
    const auto due = static_cast<std::uint64_t>(std::floor(time_ / kFixedStep + 1e-9));
    // With 100 steps due and 60 done, the count jumps to 90 and ten run; the other 30 are dropped,
    // not postponed.
    if (due > fixedStepsDone_ + kMaxFixedStepsPerFrame) {
        fixedStepsDone_ = due - kMaxFixedStepsPerFrame;
    }
    while (fixedStepsDone_ < due) {
        ++fixedStepsDone_;
        scheduler_->runFixedStep();
        cancelHiddenPresses();
    }
    scheduler_->runDue(time_);
    cancelHiddenPresses();
    // Input and scheduled work above may have made objects; their pending starts run here, ahead
    // of onFrame.
    guarded([&] { scene_->runPendingStarts(); });
    scene_->forEachActiveBehaviour([](Behaviour& b) { guarded([&] { b.onFrame(); }); });
    scheduler_->runEndOfFrame();
    cancelHiddenPresses();
    scene_->collectGarbage();
}

// Zero asks for a frame now, and infinity means no timed work is waiting. Work due at 12.5 when
// time_ is 12 gives 0.5; overdue work gives 0, not a negative wait.
double Engine::secondsToNextStep() const {
    // Every routine waits for the next frame or fixed step: a routine is an effect running.
    if (!input_.settled() || scheduler_->routineCount() > 0 || scene_->hasPendingStarts()) {
        return 0;
    }
    const std::optional<double> due = scheduler_->nextDue();
    return due ? std::max(0.0, *due - time_) : std::numeric_limits<double>::infinity();
}

} // namespace engine

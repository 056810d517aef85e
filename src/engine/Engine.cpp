#include "engine/Engine.h"

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/FileBytes.h"
#include "engine/Guarded.h"
#include "engine/HitArea.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneLoader.h"
#include "engine/ScreenAnchor.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"
#include "engine/UiArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Engine* gCurrent = nullptr;
// After a long stall (a debugger, a hidden browser tab) the game catches up at most this many
// fixed steps in one frame rather than freezing.
constexpr std::uint64_t kMaxFixedStepsPerFrame = 10;

render::Rgba toRgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}
render::TextAlign toAlign(TextAlign a) {
    return a == TextAlign::Left    ? render::TextAlign::Left
           : a == TextAlign::Right ? render::TextAlign::Right
                                   : render::TextAlign::Center;
}
} // namespace

Engine::Engine(EngineConfig config, const BehaviourRegistry& registry)
    : config_(std::move(config)), registry_(registry), scene_(std::make_unique<Scene>()),
      scheduler_(std::make_unique<Scheduler>()),
      resources_(std::make_unique<Resources>(config_.assetsDir)) {
    gCurrent = this;
    scene_->setDestroyListener([this](ObjectId id) { scheduler_->dropObject(id); });
    scene_->setDeactivateListener([this] {
        scheduler_->dropInactive();
        deactivated_ = true;
    });
    tracks_.reserve(8);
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
        if (json.contains("camera")) {
            const auto& cam = json.at("camera");
            if (cam.contains("position")) {
                camera_.position = {cam["position"][0].get<float>(),
                                    cam["position"][1].get<float>()};
            }
            camera_.halfHeight = cam.value("halfHeight", camera_.halfHeight);
        }
        for (const auto& object : json.value("objects", nlohmann::json::array())) {
            SceneLoader::build(*this, object, {});
        }
    } catch (const std::exception& e) {
        return Status::failure("damaged scene " + path + ": " + e.what());
    }
    guarded([&] { scene_->runPendingSetUps(); });
    return success();
}

ObjectRef Engine::instantiate(std::string_view templatePath) {
    const ObjectTemplate* description = resources_->objectTemplate(templatePath);
    if (!description) {
        throw MissingObject("no template " + std::string(templatePath));
    }
    ObjectRef root = SceneLoader::build(*this, description->description, {});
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
    applyAnchors();
    scene_->forEachBehaviour([](Behaviour& b) { guarded([&] { b.onScreenResize(); }); });
}

void Engine::applyAnchors() {
    const Vec2 half{halfWidth(), camera_.halfHeight};
    std::vector<ObjectId> pending = scene_->rootIds();
    while (!pending.empty()) {
        const ObjectId id = pending.back();
        pending.pop_back();
        SceneObject& object = scene_->get(id);
        if (const auto* anchor = ObjectRef(id).component<ScreenAnchor>()) {
            object.localPosition = anchor->placed(half, object.localPosition.z);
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
    for (const auto& change : input_.beginFrame()) {
        guarded([&] { dispatchPointer(change); });
        cancelHiddenPresses();
        scene_->collectGarbage();
    }
    const auto due = static_cast<std::uint64_t>(std::floor(time_ / kFixedStep + 1e-9));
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
    guarded([&] { scene_->runPendingStarts(); });
    scene_->forEachActiveBehaviour([](Behaviour& b) { guarded([&] { b.onFrame(); }); });
    scheduler_->runEndOfFrame();
    cancelHiddenPresses();
    scene_->collectGarbage();
}

void Engine::cancelHiddenPresses() {
    while (deactivated_) {
        deactivated_ = false;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            const ObjectId pressed = tracks_[i].pressed;
            if (scene_->alive(pressed) && ObjectRef(pressed).activeWithAncestors()) {
                continue;
            }
            tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
            if (scene_->alive(pressed)) {
                if (auto* button = ObjectRef(pressed).component<Button>()) {
                    button->setState(Button::State::Normal, time_);
                }
                guarded([&] { forBehaviours(pressed, [](Behaviour& b) { b.onRelease(); }); });
            }
            break; // the release may have changed the presses: look again from the start
        }
        if (!deactivated_) {
            // Look once more in case the loop broke before reaching every press.
            for (const auto& t : tracks_) {
                if (!scene_->alive(t.pressed) || !ObjectRef(t.pressed).activeWithAncestors()) {
                    deactivated_ = true;
                }
            }
        }
    }
}

template <typename F> void Engine::forBehaviours(ObjectId object, F&& fn) {
    if (!scene_->alive(object)) {
        return;
    }
    // Collect first: a hook may add components or destroy the object.
    std::vector<Behaviour*> behaviours;
    for (auto& c : scene_->get(object).components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            behaviours.push_back(b);
        }
    }
    for (Behaviour* b : behaviours) {
        if (!scene_->alive(object)) {
            return;
        }
        fn(*b);
    }
}

namespace {

bool uiContains(ObjectRef object, const UiArea& area, Vec2 world) {
    const Vec3 p = object.worldPosition();
    const Vec3 s = object.worldScale();
    const float hw = std::abs(area.size.x * s.x) / 2, hh = std::abs(area.size.y * s.y) / 2;
    return world.x >= p.x - hw && world.x <= p.x + hw && world.y >= p.y - hh && world.y <= p.y + hh;
}

bool hitContains(ObjectRef object, const HitArea& hit, Vec2 world) {
    const Vec3 p = object.worldPosition();
    const Vec3 s = object.worldScale();
    if (s.x == 0 || s.y == 0) {
        return false;
    }
    return hit.contains({(world.x - p.x) / s.x, (world.y - p.y) / s.y});
}

// Nearest first (smaller z), then the later made.
template <typename Component, typename Contains>
ObjectRef topmost(Scene& scene, Vec2 world, Contains contains) {
    ObjectRef best;
    float bestZ = 0;
    std::uint64_t bestSerial = 0;
    for (ObjectRef root : scene.roots()) {
        for (Component* c : root.allInSubtree<Component>()) {
            ObjectRef object(c->ownerId());
            if (!contains(object, *c, world)) {
                continue;
            }
            const float z = object.worldPosition().z;
            const std::uint64_t serial = object.data().serial;
            if (!best || z < bestZ || (z == bestZ && serial > bestSerial)) {
                best = object;
                bestZ = z;
                bestSerial = serial;
            }
        }
    }
    return best;
}

} // namespace

ObjectRef Engine::uiElementAt(Vec2 world) {
    return topmost<UiArea>(*scene_, world, uiContains);
}
ObjectRef Engine::hitObjectAt(Vec2 world) {
    return topmost<HitArea>(*scene_, world, hitContains);
}

Engine::PointerTrack* Engine::track(int pointer) {
    for (auto& t : tracks_) {
        if (t.pointer == pointer) {
            return &t;
        }
    }
    return nullptr;
}

void Engine::dispatchPointer(const Input::PointerChange& change) {
    const Vec2 world = logicalToWorld(change.position);
    switch (change.kind) {
    case Input::PointerChange::Kind::Down:
        pressAt(change.pointer, world);
        break;
    case Input::PointerChange::Kind::Move:
        if (PointerTrack* t = track(change.pointer); t && t->inside && scene_->alive(t->pressed)) {
            ObjectRef pressed(t->pressed);
            const auto* area = pressed.component<UiArea>();
            if (area && !uiContains(pressed, *area, world)) {
                t->inside = false;
                if (auto* button = pressed.component<Button>()) {
                    button->setState(Button::State::Normal, time_);
                }
                forBehaviours(t->pressed, [](Behaviour& b) { b.onLeave(); });
            }
        }
        break;
    case Input::PointerChange::Kind::Up:
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            if (tracks_[i].pointer == change.pointer) {
                PointerTrack t = tracks_[i];
                tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
                releaseTrack(t, world);
                break;
            }
        }
        break;
    }
}

void Engine::pressAt(int pointer, Vec2 world) {
    if (ObjectRef element = uiElementAt(world)) {
        tracks_.push_back({pointer, element.id(), true});
        if (auto* button = element.component<Button>(); button && button->interactable) {
            button->setState(Button::State::Pressed, time_);
        }
        forBehaviours(element.id(), [](Behaviour& b) { b.onPress(); });
        return;
    }
    if (pointer != -1) {
        return;
    }
    if (ObjectRef hit = hitObjectAt(world)) {
        forBehaviours(hit.id(), [](Behaviour& b) { b.onHitAreaPress(); });
    }
}

void Engine::releaseTrack(PointerTrack& t, Vec2 world) {
    if (!scene_->alive(t.pressed)) {
        return;
    }
    ObjectRef pressed(t.pressed);
    forBehaviours(t.pressed, [](Behaviour& b) { b.onRelease(); });
    if (!pressed.alive()) {
        return;
    }
    const auto* area = pressed.component<UiArea>();
    const bool click =
        t.inside && area && uiContains(pressed, *area, world) && pressed.activeWithAncestors();
    auto* button = pressed.component<Button>();
    if (button) {
        button->setState(click ? Button::State::Selected : Button::State::Normal, time_);
    }
    if (!click) {
        return;
    }
    if (button && button->interactable && !button->onClick.empty()) {
        const auto dot = button->onClick.find('.');
        const std::string type = button->onClick.substr(0, dot);
        const std::string operation =
            dot == std::string::npos ? "" : button->onClick.substr(dot + 1);
        bool called = false;
        forBehaviours(t.pressed, [&](Behaviour& b) {
            if (!called && b.typeName() == type) {
                called = b.callOperation(operation);
            }
        });
        if (!called) {
            Log::write("no operation " + button->onClick + " on " + pressed.name());
        }
    }
    forBehaviours(t.pressed, [](Behaviour& b) { b.onClick(); });
}

bool Engine::onScreen(const Picture& picture, const render::DrawItem& item) const {
    // Pictures wholly outside the view cost the renderer their vertices for nothing (the
    // map waits off-screen until the first game).
    const float x0 = item.x + item.scaleX * picture.min.x,
                x1 = item.x + item.scaleX * picture.max.x;
    const float y0 = item.y + item.scaleY * picture.min.y,
                y1 = item.y + item.scaleY * picture.max.y;
    const float halfW = halfWidth(), halfH = camera_.halfHeight;
    return std::max(x0, x1) >= camera_.position.x - halfW &&
           std::min(x0, x1) <= camera_.position.x + halfW &&
           std::max(y0, y1) >= camera_.position.y - halfH &&
           std::min(y0, y1) <= camera_.position.y + halfH;
}

void Engine::buildDrawList(render::DrawList& out) {
    out.view = {camera_.position.x, camera_.position.y, halfWidth(), camera_.halfHeight};
    unsorted_.clear();
    sortKeys_.clear();
    out.items.clear();

    struct Walker {
        Engine& engine;
        void visit(ObjectId id, Vec3 parentPosition, Vec3 parentScale) {
            SceneObject& object = engine.scene_->get(id);
            if (!object.active) {
                return;
            }
            const Vec3 position{parentPosition.x + parentScale.x * object.localPosition.x,
                                parentPosition.y + parentScale.y * object.localPosition.y,
                                parentPosition.z + parentScale.z * object.localPosition.z};
            const Vec3 scale{parentScale.x * object.localScale.x,
                             parentScale.y * object.localScale.y,
                             parentScale.z * object.localScale.z};
            const Button* button = nullptr;
            for (auto& c : object.components) {
                if (auto* b = dynamic_cast<Button*>(c.get())) {
                    button = b;
                }
            }
            for (auto& c : object.components) {
                render::DrawItem item;
                item.x = position.x;
                item.y = position.y;
                item.scaleX = scale.x;
                item.scaleY = scale.y;
                int order = 0;
                if (auto* sprite = dynamic_cast<SpriteDisplay*>(c.get())) {
                    if (!sprite->picture) {
                        continue;
                    }
                    Color tint = sprite->color;
                    if (button) {
                        const Color t = button->tint(engine.time_);
                        tint = {tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a};
                    }
                    item.tint = toRgba(tint);
                    item.scaleX *= sprite->stretch.x;
                    item.scaleY *= sprite->stretch.y;
                    const Picture& picture = *sprite->picture;
                    if (!engine.onScreen(picture, item)) {
                        continue;
                    }
                    if (picture.kind == Picture::Kind::Vector) {
                        item.kind = render::DrawItem::Kind::Vector;
                        item.mesh = &picture.mesh;
                    } else {
                        item.kind = render::DrawItem::Kind::Raster;
                        item.raster = {&picture.region.atlasFile,
                                       picture.region.x,
                                       picture.region.y,
                                       picture.region.width,
                                       picture.region.height,
                                       picture.max.x,
                                       picture.max.y};
                    }
                    order = sprite->order;
                } else if (auto* label = dynamic_cast<TextLabel*>(c.get())) {
                    if (label->text.empty()) {
                        continue;
                    }
                    item.kind = render::DrawItem::Kind::Text;
                    item.text = label->text;
                    item.lineHeight = label->size;
                    item.align = toAlign(label->align);
                    item.tint = toRgba(label->color);
                    item.halo = toRgba(label->halo);
                    item.panel = toRgba(label->panel);
                    if (label->fixedSize) {
                        item.scaleX = item.scaleY = 1;
                    }
                    order = label->order;
                } else {
                    continue;
                }
                engine.sortKeys_.push_back({order, position.z, object.serial,
                                            static_cast<std::uint32_t>(engine.unsorted_.size())});
                engine.unsorted_.push_back(item);
            }
            for (ObjectId child : object.children) {
                visit(child, position, scale);
            }
        }
    };
    Walker walker{*this};
    for (ObjectId root : scene_->rootIds()) {
        walker.visit(root, {0, 0, 0}, {1, 1, 1});
    }
    // Back to front: lower order first, then farther (larger z), then earlier made.
    std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        if (a.serial != b.serial) {
            return a.serial < b.serial;
        }
        return a.item < b.item;
    });
    for (const SortKey& key : sortKeys_) {
        out.items.push_back(unsorted_[key.item]);
    }
}

} // namespace engine

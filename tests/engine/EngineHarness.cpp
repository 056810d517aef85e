/*
 * Runs an engine over a scene given as JSON and records what its behaviours are told, so that a
 * test can compare the order of calls as plain strings. Constructing the harness clears the event
 * list and the log; start() writes the files, builds the engine and loads the scene, and has to
 * come before frames(), which steps that engine. The event list is static, so harnesses alive
 * together share it.
 */
#include "EngineHarness.h"

#include "engine/Log.h"

namespace {

// Records its lifecycle; makes a child from a template when told to in set-up.
class Recorder : public engine::Behaviour {
  public:
    Recorder() {
        defineOperation("Ping", [this] { EngineHarness::events().push_back(name() + ":ping"); });
    }
    void setUp() override { EngineHarness::events().push_back(name() + ":setUp"); }
    void start() override { EngineHarness::events().push_back(name() + ":start"); }
    void onFrame() override {
        // Recorded once per object, so the events do not depend on how many frames a test runs.
        if (!updated_) {
            EngineHarness::events().push_back(name() + ":first frame");
            updated_ = true;
        }
    }
    void onHitAreaPress() override { EngineHarness::events().push_back(name() + ":press"); }
    void onPress() override { EngineHarness::events().push_back(name() + ":down"); }
    void onRelease() override { EngineHarness::events().push_back(name() + ":up"); }
    void onLeave() override { EngineHarness::events().push_back(name() + ":exit"); }
    void onElementClick() override { EngineHarness::events().push_back(name() + ":click"); }

  private:
    std::string name() const { return object().name(); }
    bool updated_ = false;
};

} // namespace

std::vector<std::string>& EngineHarness::events() {
    static std::vector<std::string> e;
    return e;
}

EngineHarness::EngineHarness() {
    events().clear();
    engine::Log::clear();
    registry.add<Recorder>("Recorder");
}

void EngineHarness::start(const std::string& objectsJson,
                          const std::vector<std::pair<std::string, std::string>>& templates) {
    assets.write("scene.json", R"({"camera": {"position": [0, 0], "halfHeight": 300},
                                   "objects": )" +
                                   objectsJson + "}");
    for (const auto& [name, json] : templates) {
        assets.write("templates/" + name + ".json", json);
    }
    engine::EngineConfig config;
    config.assetsDir = assets.path();
    // With the camera's half height of 300, 600 pixels show 600 world units: one unit to a pixel.
    config.device.screenWidth = 1200;
    config.device.screenHeight = 600;
    config.audio = &audio;
    engine = std::make_unique<engine::Engine>(config, registry);
    auto loaded = engine->loadScene("scene.json");
    // Throwing ends the test here, before it goes on with a scene that did not load.
    if (!loaded) {
        throw std::runtime_error(loaded.error());
    }
}

void EngineHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine->step(1.0 / 60.0);
    }
}

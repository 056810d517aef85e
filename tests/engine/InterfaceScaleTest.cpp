// The pinned interface keeps its size to the eye: full size on a phone, smaller on a screen
// that is physically taller, and less so on one seen from a desk.

#include "engine/BehaviourRegistry.h"
#include "engine/Engine.h"
#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The game's sizing: full size up to 78.6 mm high; a screen of unknown density is a 64.6 mm
// phone.
constexpr engine::InterfaceSizing kSizing{78.57f, 64.6f};

float scaleOn(int heightPx, float pixelsPerMm, float viewingDistance) {
    TempDir assets;
    engine::BehaviourRegistry registry;
    engine::EngineConfig config;
    config.assetsDir = assets.path();
    config.interface = kSizing;
    config.device.screenWidth = heightPx * 2;
    config.device.screenHeight = heightPx;
    config.device.pixelsPerMm = pixelsPerMm;
    config.device.viewingDistance = viewingDistance;
    engine::Engine engine(config, registry);
    return engine.interfaceScale();
}

} // namespace

TEST(InterfaceScale, FollowsTheScreensHeightAsTheEyeSeesIt) {
    const struct {
        const char* screen;
        int heightPx;
        float pixelsPerMm, viewingDistance, scale;
    } cases[] = {
        {"a 6.1-inch phone", 1170, 18.11f, 1, 1},
        {"a density not known", 1170, 0, 1, 1},
        {"a 9.7-inch tablet", 1536, 10.39f, 1, 0.531f},
        {"a monitor held as a phone", 1080, 96 / 25.4f, 1, 0.275f},
        {"a monitor on a desk", 1080, 96 / 25.4f, engine::kDeskViewingDistance, 0.467f},
        {"a small window on a desk, never above full size", 400, 96 / 25.4f,
         engine::kDeskViewingDistance, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(scaleOn(c.heightPx, c.pixelsPerMm, c.viewingDistance), c.scale, 0.002)
            << c.screen;
    }
}

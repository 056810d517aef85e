#pragma once

#include "platform/sdl/DesktopApp.h"
#include "support/engine/TempDir.h"

#include "engine/ObjectRef.h"
#include "game/script/ScriptRunner.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

/// The desktop program in a hidden window with its own data folder, driven by script
/// commands and pictured into images that tests probe in world units.
class DesktopSession {
  public:
    struct Options {
        std::string assetsDir = TERRAGRID_ASSETS_DIR;
        std::string deviceLanguage = "English";
        std::uint64_t seed = 1;
        int width = 1280, height = 720;
        /// Device pixels a millimetre; 0: a 6.1-inch phone's for the window's height, so
        /// that the interface is drawn at its authored size, as the tests measure it.
        float pixelsPerMm = 0;
    };
    DesktopSession() : DesktopSession(Options{}) {}
    explicit DesktopSession(const Options& options);

    /// Runs script lines (separated by newlines); fails the test on a script error.
    void run(const std::string& script);
    /// The state snapshot the script runner prints.
    nlohmann::json state() { return nlohmann::json::parse(runner_->stateJson()); }
    /// Runs one frame and pictures it; the image is also kept as NAME.png in the data folder.
    const RgbImage& picture(const std::string& name);

    /// The pixel of the last picture where world point (x, y) was drawn.
    const std::uint8_t* pixelAtWorld(float x, float y) const;
    /// How many pixels of the last picture, within `halfWidth` x `halfHeight` world units of
    /// (x, y), are far from `ground` (RGB): the ink drawn there.
    int inkAround(float x, float y, float halfWidth, float halfHeight,
                  const std::uint8_t* ground) const;
    /// The share of the last picture's pixels that are not of the colour `ground`.
    double shareUnlike(const std::uint8_t* ground) const;

    /// An object of the scene by its path of names from a root ("SETTING/TitleText").
    engine::ObjectRef object(const std::string& path);

    DesktopApp& app() { return *app_; }
    game::ScriptRunner& runner() { return *runner_; }
    const RgbImage& image() const { return image_; }

  private:
    TempDir data_;
    std::unique_ptr<DesktopApp> app_;
    std::ostringstream out_;
    std::unique_ptr<game::ScriptRunner> runner_;
    RgbImage image_;
};

/// Whether two colours are within `tolerance` on every channel.
bool nearColor(const std::uint8_t* a, const std::uint8_t* b, int tolerance);

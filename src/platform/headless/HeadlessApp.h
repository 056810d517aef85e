#pragma once

#include "engine/Engine.h"
#include "engine/SoundPlayer.h"
#include "game/GameHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// Settings of a headless run.
struct HeadlessOptions {
    std::string assetsDir;
    /// Empty: the per-user data directory.
    std::string dataDir;
    std::string deviceLanguage = "English";
    int screenWidth = 1280; // device pixels
    int screenHeight = 720;
    /// Device pixels a millimetre; 0: a 6.1-inch phone's for the screen's height, whatever
    /// its size, so that the interface is drawn at its authored size.
    float pixelsPerMm = 0;
    std::optional<std::uint64_t> seed;
};

/// The game running without a window or sound device: the real scene and assets on a
/// virtual clock. The game's program-wide state starts afresh with every app.
class HeadlessApp {
  public:
    explicit HeadlessApp(const HeadlessOptions& options);
    ~HeadlessApp();

    engine::Engine& engine() { return host_->engine(); }
    game::GameProbe& probe() { return host_->probe(); }
    /// Whether the scene loaded; when not, `loadError` says why.
    bool loaded() const { return loadError_.empty(); }
    const std::string& loadError() const { return loadError_; }

  private:
    engine::SilentAudio audio_;
    std::unique_ptr<game::GameHost> host_;
    std::string loadError_;
};

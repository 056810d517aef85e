#pragma once

#include "engine/Result.h"

#include <functional>
#include <string>

namespace engine {

/// What the backend tells about the device.
struct Device {
    /// The device language, named as the platform does: "ChineseSimplified",
    /// "ChineseTraditional", "English", "Japanese", ...
    std::string language = "English";
    /// The per-user persistent data directory (exists).
    std::string dataDirectory;
    /// The screen in device pixels.
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Locks the screen to landscape where the platform can; logs what it did.
    std::function<void()> lockLandscape;

    /// $XDG_DATA_HOME/terragrid, else ~/.local/share/terragrid.
    static std::string defaultDataDirectory();
    /// Creates a directory and its parents when missing.
    static Status ensureDirectory(const std::string& path);
    /// The data directory to use: `requested`, or the default when empty; made when missing
    /// (a failure is logged: the game then runs without saving).
    static std::string prepareDataDirectory(const std::string& requested);
};

} // namespace engine

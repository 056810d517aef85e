#pragma once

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
    /// The screen's density in device pixels a millimetre; 0: not known.
    float pixelsPerMm = 0;
    /// Locks the screen to landscape where the platform can; logs what it did.
    std::function<void()> lockLandscape;
};

} // namespace engine

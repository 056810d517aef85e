#pragma once

#include <functional>
#include <string>

namespace engine {

/// A monitor on a desk is seen from about 60 cm, 1.7 times as far as a phone held at 35 cm.
inline constexpr float kDeskViewingDistance = 1.7f;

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
    /// How far the screen is seen from, in the distances of a phone held in the hand: a
    /// millimetre looks that many times smaller, so the interface is drawn that many times
    /// larger in millimetres. 1 for a touch screen; kDeskViewingDistance for a monitor.
    float viewingDistance = 1;
    /// Locks the screen to landscape where the platform can; logs what it did.
    std::function<void()> lockLandscape;
};

} // namespace engine

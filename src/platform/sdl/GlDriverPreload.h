#pragma once

#include <thread>

/// Loads Mesa's GL driver library on a thread of its own while SDL connects to the display.
/// Making the window's GL context loads it anyway, and then spends a good part of the
/// window's making on linking it (it brings the shader compiler, tens of megabytes); loaded
/// ahead, the context finds it there. Every Mesa driver, the software rasteriser included,
/// is one library. Where it is missing nothing is loaded; where the context uses another
/// vendor's driver, letting go of this one unloads it.
class GlDriverPreload {
  public:
    GlDriverPreload();
    /// Waits for the loading and lets go of the library: the context keeps its own hold.
    ~GlDriverPreload();
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

  private:
    std::thread loading_;
    void* library_ = nullptr;
};

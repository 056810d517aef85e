#pragma once

#include "engine/Engine.h"

/// Escape as the return button of the screen shown: it clicks the active "ButtonReturn"
/// (map screen) or "ButtonSettingReturn" (settings screen) through the engine's pointer
/// input, as a press and release on the button.
class ReturnKey {
  public:
    explicit ReturnKey(engine::Engine& engine) : engine_(engine) {}

    /// Queues the click; false when no return button is shown or the pointer is held.
    bool press();

  private:
    engine::Engine& engine_;
};

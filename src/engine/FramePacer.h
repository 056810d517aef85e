#pragma once

#include "engine/DrawnFrame.h"
#include "render/DrawList.h"

namespace engine {

class Engine;

/// Tells a backend's frame loop when to draw and how long it may wait, so that a game at
/// rest draws nothing and wakes only for its timers and for input. A frame is drawn when its
/// list differs from the one drawn last, when the renderer had not settled on that one (it
/// may still refine a picture that stopped moving), or when a redraw was asked for. After a
/// drawn frame the next follows at once, so that an effect moved from a per-frame step or by
/// the clock keeps moving; after an undrawn one the loop may wait as long as the engine says.
class FramePacer {
  public:
    /// Whether the frame just stepped, which draws `list`, must be drawn; when it must, the
    /// list is kept as the one drawn.
    bool mustDraw(const render::DrawList& list);
    /// Says whether the renderer, having drawn the kept list, would draw it the same again.
    void drawn(bool rendererSettled) { rendererSettled_ = rendererSettled; }
    /// Has the next frame drawn whatever it shows (the window resized or uncovered).
    void redraw() { redraw_ = true; }
    /// Seconds the loop may wait for input before stepping the next frame: 0 after a drawn
    /// frame, else what the engine's timers, routines and input leave (maybe infinity).
    double secondsToWait(const Engine& engine) const;

    /// Frames drawn since the start.
    long framesDrawn() const { return framesDrawn_; }

  private:
    DrawnFrame last_;
    bool rendererSettled_ = true;
    bool redraw_ = true; // the first frame
    bool lastDrawn_ = false;
    long framesDrawn_ = 0;
};

} // namespace engine

/*
 * Compares each stepped frame's draw list with the one drawn last; secondsToWait relies on the
 * verdict mustDraw left, so mustDraw runs first.
 */
#include "engine/FramePacer.h"

#include "engine/Engine.h"

namespace engine {

bool FramePacer::mustDraw(const render::DrawList& list) {
    lastDrawn_ = redraw_ || !rendererSettled_ || !last_.shows(list);
    if (lastDrawn_) {
        last_.keep(list);
        redraw_ = false;
        ++framesDrawn_;
    }
    return lastDrawn_;
}

double FramePacer::secondsToWait(const Engine& engine) const {
    return lastDrawn_ || redraw_ ? 0 : engine.secondsToNextStep();
}

} // namespace engine

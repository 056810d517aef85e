/*
 * Forwards play and stop to the output; without one, both do nothing.
 */
#include "engine/SoundPlayer.h"

namespace engine {

void SoundPlayer::play() {
    if (output_) {
        output_->start(*this, clip);
    }
}

void SoundPlayer::stop() {
    if (output_) {
        output_->stop(*this);
    }
}

} // namespace engine

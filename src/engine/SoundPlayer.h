#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

namespace engine {

class AudioOutput;

/// Plays one clip at a time: starting it stops whatever it was playing. A player without a
/// clip is silent; a player that belongs to no object has no output at all.
class SoundPlayer : public Component {
  public:
    const SoundClip* clip = nullptr;

    /// Starts the clip from its beginning.
    void play();
    void stop();

    /// The output it plays through (none: silent).
    void setOutput(AudioOutput* output) { output_ = output; }

  private:
    AudioOutput* output_ = nullptr;
};

/// Where sound players' clips are heard: the backend's audio device.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    /// Starts `clip` (nullptr: silence) on the channel of `player`, stopping what it played.
    virtual void play(const SoundPlayer& player, const SoundClip* clip) = 0;
    virtual void stop(const SoundPlayer& player) = 0;
};

} // namespace engine

#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

#include <cstdint>
#include <string>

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

/// Where sound players' clips are heard: the backend's audio device. It also counts what
/// was started, for the script runner and tests.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    /// Starts `clip` (nullptr: silence) on the channel of `player`, stopping what it played.
    void start(const SoundPlayer& player, const SoundClip* clip) {
        ++startedCount_;
        lastStarted_ = clip ? clip->path : std::string();
        play(player, clip);
    }
    virtual void stop(const SoundPlayer& player) = 0;

    /// How many times a player was started, and the path of the last clip (empty: none).
    std::uint64_t startedCount() const { return startedCount_; }
    const std::string& lastStarted() const { return lastStarted_; }

  protected:
    virtual void play(const SoundPlayer& player, const SoundClip* clip) = 0;

  private:
    std::uint64_t startedCount_ = 0;
    std::string lastStarted_;
};

/// An output that is heard nowhere (tests, or a machine without a sound device).
class SilentAudio : public AudioOutput {
  public:
    void stop(const SoundPlayer&) override {}

  protected:
    void play(const SoundPlayer&, const SoundClip*) override {}
};

} // namespace engine

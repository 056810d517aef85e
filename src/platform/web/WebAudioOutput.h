#pragma once

#include "engine/SoundPlayer.h"

#include <map>
#include <string>
#include <vector>

/// Sound through Web Audio: one channel per sound player, clips decoded with stb_vorbis
/// (at the audio context's rate) on first use and kept as audio buffers. The context is
/// made at the first sound, not at start, where it would hold up the first frame. Browsers
/// start it only after a user gesture; it is resumed by the first touch, click or key.
/// Without Web Audio it logs that once and the game runs silent.
class WebAudioOutput : public engine::AudioOutput {
  public:
    void stop(const engine::SoundPlayer& player) override;

  protected:
    void play(const engine::SoundPlayer& player, const engine::SoundClip* clip) override;

  private:
    /// Makes the audio context the first time; whether there is one.
    bool open();
    int buffer(const std::string& file); // 0: could not be decoded
    int channel(const engine::SoundPlayer& player);

    bool tried_ = false;
    int sampleRate_ = 0; // 0: no context
    std::map<std::string, int> buffers_;
    std::vector<const engine::SoundPlayer*> channels_; // a channel's number is its index
};

#pragma once

#include "engine/SoundPlayer.h"

#include <map>
#include <string>
#include <vector>

/// Sound through Web Audio: one channel per sound player, clips decoded with stb_vorbis
/// (at the audio context's rate) on first use and kept as audio buffers. Browsers start
/// the context only after a user gesture; it is resumed by the first touch, click or key.
/// Without Web Audio it logs that once and the game runs silent.
class WebAudioOutput : public engine::AudioOutput {
  public:
    WebAudioOutput();

    /// Whether the page has an audio context.
    bool open() const { return sampleRate_ > 0; }
    void stop(const engine::SoundPlayer& player) override;

  protected:
    void play(const engine::SoundPlayer& player, const engine::SoundClip* clip) override;

  private:
    int buffer(const std::string& file); // 0: could not be decoded
    int channel(const engine::SoundPlayer& player);

    int sampleRate_ = 0;
    std::map<std::string, int> buffers_;
    std::vector<const engine::SoundPlayer*> channels_; // a channel's number is its index
};

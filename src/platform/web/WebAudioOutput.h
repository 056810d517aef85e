#pragma once

#include "platform/common/ClipCache.h"
#include "platform/common/SoundBanks.h"

#include "engine/SoundPlayer.h"

#include <string>
#include <vector>

/// Sound through Web Audio: one channel per sound player, each clip cut from its decoded
/// file (SoundBanks) and converted to the audio context's rate on first use, and kept as an
/// audio buffer while it is among the most recently played (ClipCache). The context is
/// made at the page's first press or the first sound, not at start, where it would hold up
/// the first frame. Browsers start it only after a user gesture; it is resumed by the first
/// touch, click or key.
/// Without Web Audio it logs that once and the game runs silent.
class WebAudioOutput : public engine::AudioOutput {
  public:
    WebAudioOutput();
    void stop(const engine::SoundPlayer& player) override;

  protected:
    void play(const engine::SoundPlayer& player, const engine::SoundClip* clip) override;

  private:
    /// Makes the audio context the first time; whether there is one.
    bool open();
    int buffer(const engine::SoundClip& clip); // 0: could not be decoded
    int channel(const engine::SoundPlayer& player);

    bool tried_ = false;
    int sampleRate_ = 0; // 0: no context
    SoundBanks banks_;
    ClipCache<int> buffers_;                           // 0: could not be decoded
    std::vector<const engine::SoundPlayer*> channels_; // a channel's number is its index
};

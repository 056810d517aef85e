#pragma once

#include "engine/SoundPlayer.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Sound through SDL's audio device: one mixing channel per sound player, clips decoded
/// with stb_vorbis on first use and kept. When no device can be opened it logs that once
/// and the game runs silent.
class SdlAudio : public engine::AudioOutput {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Whether a device is open.
    bool open() const { return device_ != 0; }
    void stop(const engine::SoundPlayer& player) override;

  protected:
    void play(const engine::SoundPlayer& player, const engine::SoundClip* clip) override;

  private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Channel {
        const engine::SoundPlayer* player;
        Samples samples; // none: silent
        std::size_t position;
    };
    static void fill(void* self, Uint8* stream, int bytes);
    Samples decoded(const std::string& file);
    Channel& channel(const engine::SoundPlayer& player);

    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 44100;
    std::vector<Channel> channels_;        // touched by the audio thread: lock the device
    std::map<std::string, Samples> clips_; // an empty entry: could not be decoded
};

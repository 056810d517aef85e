#pragma once

#include "platform/common/ClipCache.h"
#include "platform/common/SoundBanks.h"

#include "engine/SoundPlayer.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

/// Sound through SDL's audio device: one mixing channel per sound player, each clip cut
/// from its decoded file (SoundBanks) and converted to the device's rate on first use, and
/// kept for its next play while it is among the most recently played (ClipCache). The device is
/// opened on a thread of its own, so that neither a slow sound server nor a failed open holds up
/// the window; until it is open, and for good when none can be opened (logged once), sounds are not
/// heard.
class SdlAudio : public engine::AudioOutput {
  public:
    SdlAudio() = default;
    /// Waits for the opening and closes the device: destroy it after the window, so that a
    /// slow close never keeps a frozen window on the screen.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Starts opening the device in the background (once).
    void startOpening();
    /// Whether a device is open.
    bool open() const { return opened_.load(std::memory_order_acquire); }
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
    void openDevice(); // on the opening thread
    static void fill(void* self, Uint8* stream, int bytes);
    Samples decoded(const engine::SoundClip& clip);
    Channel& channel(const engine::SoundPlayer& player);

    std::thread opening_;
    std::atomic<bool> opened_ = false; // set once device_ and sampleRate_ are final
    bool initialised_ = false;         // the audio subsystem is up
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 44100;
    std::vector<Channel> channels_; // touched by the audio thread: lock the device
    SoundBanks banks_;
    ClipCache<Samples> clips_; // none: could not be decoded
};

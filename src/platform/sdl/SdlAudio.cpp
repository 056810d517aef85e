/*
 * Mixes mono float clips, one channel per sound player, in SDL's audio callback. A background
 * thread opens the device and announces it through opened_; until then play and stop return
 * without effect. After that, play takes the clip from the cache or decodes it, then puts it in
 * the player's channel under the device lock, and the callback adds it to the output until it
 * ends.
 */
#include "SdlAudio.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstring>

void SdlAudio::startOpening() {
    // The thread stays joinable after it finishes, so a later call does not retry a failed open.
    if (!opening_.joinable()) {
        opening_ = std::thread([this] { openDevice(); });
    }
}

void SdlAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::write(std::string("sound: no audio (") + SDL_GetError() + "), running silent");
        return;
    }
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Take the device's own rate rather than have SDL convert: clips are converted once, at
    // decoding, instead of on every callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        engine::Log::write(std::string("sound: no audio device (") + SDL_GetError() +
                           "), running silent");
        // Shut down here, while the game runs: it waits for SDL's device watcher (about
        // 100 ms with no sound card), which would otherwise hold up the exit.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialised_ = false;
        return;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    // The release store pairs with the acquire load in open(), so whoever sees true also sees
    // device_ and sampleRate_.
    opened_.store(true, std::memory_order_release);
}

SdlAudio::~SdlAudio() {
    if (opening_.joinable()) {
        opening_.join();
    }
    // Closing the device ends the callbacks before channels_ is destroyed.
    if (device_) {
        SDL_CloseAudioDevice(device_);
    }
    if (initialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
    std::fill(out, out + count, 0.f);
    for (Channel& c : audio.channels_) {
        if (!c.samples) {
            continue;
        }
        const std::vector<float>& s = *c.samples;
        // position never exceeds the size, so the subtraction cannot wrap. With 300 samples left
        // and 1024 asked for, 300 are added and the rest stays silent.
        const std::size_t n = std::min(count, s.size() - c.position);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += s[c.position + i];
        }
        c.position += n;
        if (c.position >= s.size()) {
            c.samples.reset();
        }
    }
    // Sounds playing together can pass full scale: 0.7 plus 0.6 is cut to 1.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = std::clamp(out[i], -1.f, 1.f);
    }
}

SdlAudio::Samples SdlAudio::decoded(const engine::SoundClip& clip) {
    const ClipSource source = sourceOf(clip);
    // An empty entry counts as found, so a clip that failed to decode is not tried again while the
    // cache keeps it.
    if (const Samples* kept = clips_.find(source)) {
        return *kept;
    }
    std::string error;
    auto samples = banks_.clipSamples(clip, sampleRate_, error);
    if (!samples && !error.empty()) {
        engine::Log::write("sound: " + error);
    }
    Samples made =
        samples ? std::make_shared<const std::vector<float>>(std::move(*samples)) : Samples();
    // Those let go may still be playing: their channels hold them till they end.
    clips_.keep(source, made, made ? made->size() * sizeof(float) : 0);
    return made;
}

SdlAudio::Channel& SdlAudio::channel(const engine::SoundPlayer& player) {
    for (Channel& c : channels_) {
        if (c.player == &player) {
            return c;
        }
    }
    // Growing the vector can move the other channels, so callers hold the device lock and look the
    // reference up anew.
    return channels_.emplace_back(Channel{&player, nullptr, 0});
}

void SdlAudio::play(const engine::SoundPlayer& player, const engine::SoundClip* clip) {
    if (!open()) {
        return;
    }
    // Decoded before locking, so that slow decoding does not hold up the callback.
    Samples samples = clip ? decoded(*clip) : Samples();
    SDL_LockAudioDevice(device_);
    Channel& c = channel(player);
    c.samples = std::move(samples);
    c.position = 0;
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stop(const engine::SoundPlayer& player) {
    if (!open()) {
        return;
    }
    SDL_LockAudioDevice(device_);
    channel(player).samples.reset();
    SDL_UnlockAudioDevice(device_);
}

/*
 * Plays each sound player on its own numbered Web Audio channel. play opens the context if need
 * be, stops the player's channel and starts the clip's buffer there, which is made on first use
 * and then cached. A positive sampleRate_ is the sign of a working context, so buffer relies on
 * open having succeeded first.
 */
#include "WebAudioOutput.h"

#include "engine/Log.h"

#include <algorithm>

// In WebAudioOutput.js.
extern "C" void webAudioOpenAtFirstPress();
extern "C" int webAudioOpen();
extern "C" int webAudioAddBuffer(const float* samples, int count, int rate);
extern "C" void webAudioDropBuffer(int buffer);
extern "C" void webAudioStop(int channel);
extern "C" void webAudioStart(int channel, int buffer);

WebAudioOutput::WebAudioOutput() {
    webAudioOpenAtFirstPress();
}

bool WebAudioOutput::open() {
    if (!tried_) {
        // Set before the attempt, so a failure is neither retried nor logged again.
        tried_ = true;
        sampleRate_ = webAudioOpen();
        if (sampleRate_ <= 0) {
            engine::Log::write("sound: this browser has no Web Audio, running silent");
        }
    }
    return sampleRate_ > 0;
}

int WebAudioOutput::buffer(const engine::SoundClip& clip) {
    const ClipSource source = sourceOf(clip);
    if (const int* kept = buffers_.find(source)) {
        return *kept;
    }
    std::string error;
    const auto samples = banks_.clipSamples(clip, sampleRate_, error);
    // An id of 0 is cached too, counted as no bytes, so a clip that failed is not decoded again
    // while its entry is kept.
    int id = 0;
    if (!samples) {
        if (!error.empty()) {
            engine::Log::write("sound: " + error);
        }
    } else {
        id = webAudioAddBuffer(samples->data(), static_cast<int>(samples->size()), sampleRate_);
    }
    // A buffer let go that is playing plays on: its source holds it.
    for (const int gone :
         buffers_.keep(source, id, samples ? samples->size() * sizeof(float) : 0)) {
        webAudioDropBuffer(gone);
    }
    return id;
}

int WebAudioOutput::channel(const engine::SoundPlayer& player) {
    const auto it = std::find(channels_.begin(), channels_.end(), &player);
    if (it != channels_.end()) {
        return static_cast<int>(it - channels_.begin());
    }
    // Entries are never removed, so a player's index stays its channel number.
    channels_.push_back(&player);
    return static_cast<int>(channels_.size()) - 1;
}

void WebAudioOutput::play(const engine::SoundPlayer& player, const engine::SoundClip* clip) {
    if (!open()) {
        return;
    }
    const int c = channel(player);
    webAudioStop(c);
    // A null clip, or one that could not be decoded, just leaves the channel stopped.
    if (const int b = clip ? buffer(*clip) : 0; b != 0) {
        webAudioStart(c, b);
    }
}

void WebAudioOutput::stop(const engine::SoundPlayer& player) {
    // Before the first sound there is nothing to stop, and no context to make for it.
    if (sampleRate_ > 0) {
        webAudioStop(channel(player));
    }
}

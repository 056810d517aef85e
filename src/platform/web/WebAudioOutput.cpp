#include "WebAudioOutput.h"

#include "VorbisDecoding.h"

#include "engine/Log.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace {

// Gives the context's sample rate, 0 when the page has no Web Audio.
EM_JS(int, audioOpen, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        return 0;
    }
    const audio =
        Module.terragridAudio = {context : new Context(), buffers : [ null ], sources : []};
    // Autoplay rules keep a context suspended until the user does something on the page.
    const gestures = [ "touchend", "pointerdown", "mousedown", "keydown" ];
    const resume = () = > {
        audio.context.resume().then(
            () = > { gestures.forEach((g) = > window.removeEventListener(g, resume, true)); });
    };
    gestures.forEach((g) = > window.addEventListener(g, resume, true));
    return audio.context.sampleRate;
});

EM_JS(int, audioAddBuffer, (const float* samples, int count, int rate), {
    const audio = Module.terragridAudio;
    const buffer = audio.context.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    audio.buffers.push(buffer);
    return audio.buffers.length - 1;
});

EM_JS(void, audioStop, (int channel), {
    const source = Module.terragridAudio.sources[channel];
    if (source) {
        source.stop();
        Module.terragridAudio.sources[channel] = null;
    }
});

EM_JS(void, audioStart, (int channel, int buffer), {
    const audio = Module.terragridAudio;
    const source = audio.context.createBufferSource();
    source.buffer = audio.buffers[buffer];
    source.connect(audio.context.destination);
    source.start();
    audio.sources[channel] = source;
});

} // namespace

WebAudioOutput::WebAudioOutput() : sampleRate_(audioOpen()) {
    if (!open()) {
        engine::Log::write("sound: this browser has no Web Audio, running silent");
    }
}

int WebAudioOutput::buffer(const std::string& file) {
    auto it = buffers_.find(file);
    if (it == buffers_.end()) {
        std::string error;
        const auto samples = decodeVorbisMono(file, sampleRate_, error);
        int id = 0;
        if (!samples || samples->empty()) {
            engine::Log::write("sound: " + (samples ? "no samples in " + file : error));
        } else {
            id = audioAddBuffer(samples->data(), static_cast<int>(samples->size()), sampleRate_);
        }
        it = buffers_.emplace(file, id).first;
    }
    return it->second;
}

int WebAudioOutput::channel(const engine::SoundPlayer& player) {
    const auto it = std::find(channels_.begin(), channels_.end(), &player);
    if (it != channels_.end()) {
        return static_cast<int>(it - channels_.begin());
    }
    channels_.push_back(&player);
    return static_cast<int>(channels_.size()) - 1;
}

void WebAudioOutput::play(const engine::SoundPlayer& player, const engine::SoundClip* clip) {
    if (!open()) {
        return;
    }
    const int c = channel(player);
    audioStop(c);
    if (const int b = clip ? buffer(clip->file) : 0; b != 0) {
        audioStart(c, b);
    }
}

void WebAudioOutput::stop(const engine::SoundPlayer& player) {
    if (open()) {
        audioStop(channel(player));
    }
}

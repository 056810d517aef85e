/*
 * Plays effects and spoken area names through one shared player, bound in start(); before that,
 * clips go to a silent one.
 */
#include "core/secondaudio.h"

#include "content/Language.h"
#include "core/canvas.h"
#include "engine/Engine.h"

engine::ComponentRef<engine::SoundPlayer> secondaudio::audio;

namespace {
// Heard by nobody: the player in use before the effects player's object has started.
engine::SoundPlayer& silentPlayer() {
    static engine::SoundPlayer player;
    return player;
}
} // namespace

void secondaudio::start() {
    audio = object().component<engine::SoundPlayer>();
}

void secondaudio::Play(std::string_view path) {
    engine::SoundPlayer* player = audio.get();
    if (!player) {
        player = &silentPlayer();
    }
    player->clip = engine::Engine::current().resources().sound(path);
    player->play();
}

void secondaudio::PlayAreaName(int mode, int area) {
    // Call only once the settings record exists; there is none before the first set-up.
    const std::string_view voice =
        content::languageInfo(content::languageOfCode(canvas::scoreObj->lang)).voice;
    if (!voice.empty()) {
        // Mode 2, voice "x" and area 17 give "2/x17".
        Play(std::to_string(mode) + "/" + std::string(voice) + std::to_string(area));
    }
}

void secondaudio::ResetToProgramStart() {
    // Play falls back to the silent player until another start().
    audio = {};
}

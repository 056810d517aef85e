#include "core/secondaudio.h"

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

void secondaudio::ResetToProgramStart() {
    audio = {};
}

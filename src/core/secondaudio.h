#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRef.h"
#include "engine/SoundPlayer.h"

#include <string_view>

/// Binds the effects player: the one sound player through which every effect is played.
class secondaudio : public engine::Behaviour {
  public:
    /// The effects player; until the carrying object starts, a player without output.
    static engine::ComponentRef<engine::SoundPlayer> audio;

    void start() override;

    /// Loads the clip at `path` (none when it names no sound), makes it the effects player's
    /// clip and starts the player, which stops what it was playing.
    static void Play(std::string_view path);

    /// Speaks the name of an area of `mode` in the language in force, in a language with a
    /// voice; silent otherwise.
    static void PlayAreaName(int mode, int area);

    static void ResetToProgramStart();
};

#pragma once

#include "engine/Engine.h"
#include "engine/GameProbe.h"
#include "engine/Result.h"
#include "engine/script/ScriptPointer.h"

#include <istream>
#include <ostream>
#include <string>

namespace engine {

/// Plays a script of commands, one per line, against a running engine on a virtual clock of
/// 60 frames a second. Every input command queues its events and runs two frames after each
/// (two frames always hold a fixed step), so the next command sees their effect. Commands:
///   frames N | wait SECONDS | click NAME | down X Y | move X Y | up
///   touch ID X Y | untouch ID | hintdown | hintup | place | drop DX DY | screen W H | state |
///   catalogue
/// Pointer positions are logical pixels (origin bottom-left); drop's offsets are world units;
/// screen's size is in device pixels (a rotation or a resized window).
class ScriptRunner {
  public:
    static constexpr double kFrameSeconds = ScriptPointer::kFrameSeconds;

    ScriptRunner(Engine& engine, GameProbe& probe, std::ostream& out);

    /// Runs one line; a failure names what was wrong with it.
    Status runLine(const std::string& line);
    /// Runs every line; on the first failure writes "line N: message" to `errors` and
    /// returns 2, else 0.
    int run(std::istream& script, std::ostream& errors);

    /// Runs `n` frames.
    void frames(int n);
    /// The state line's JSON: the game's state with the sounds started.
    std::string stateJson();

  private:
    Status click(const std::string& name);
    Status hint(bool down);
    Status place();
    Status drop(float dx, float dy);

    Engine& engine_;
    GameProbe& probe_;
    std::ostream& out_;
    ScriptPointer pointer_;
};

} // namespace engine

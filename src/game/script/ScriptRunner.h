#pragma once

#include "engine/Engine.h"
#include "engine/Result.h"
#include "game/GameProbe.h"
#include "game/script/ScriptPointer.h"

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Plays a script of commands, one per line, against a running engine on a virtual clock of
/// 60 frames a second. Every input command queues its events and runs two frames after each
/// (two frames always hold a fixed step), so the next command sees their effect. The commands
/// are those of `commands()`. Pointer positions are logical pixels (origin bottom-left);
/// drop's offsets are world units; screen's size is device pixels.
class ScriptRunner {
  public:
    using Status = engine::Status;
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    static constexpr double kFrameSeconds = ScriptPointer::kFrameSeconds;
    /// The longest run one `frames` or `wait` asks for: a day of play.
    static constexpr long long kMostFrames = 24LL * 60 * 60 * 60;
    /// The longest line, in bytes; longer lines are refused unread.
    static constexpr std::size_t kLongestLine = 4096;

    using Words = std::vector<std::string>;
    /// One command of the script language.
    struct Command {
        std::string_view name;
        /// Its arguments as usage shows them ("X Y"); one word per argument.
        std::string_view arguments;
        /// What the arguments must be, for the message that refuses bad ones (a handler's
        /// failure with an empty message).
        std::string_view takes;
        /// What it does, for the usage message.
        std::string_view does;
        Status (ScriptRunner::*run)(const Words& arguments);
    };
    /// Every command, in the order usage lists them.
    static std::span<const Command> commands();
    /// The usage of every command, one line each.
    static std::string commandHelp();

    ScriptRunner(engine::Engine& engine, GameProbe& probe, std::ostream& out);

    /// Runs one line; a failure names what was wrong with it.
    Status runLine(std::string_view line);
    /// Runs every line. On the first bad line writes "line N: message" to `errors` and returns
    /// 2; when `out` cannot be written, says so and returns 1; else returns 0.
    int run(std::istream& script, std::ostream& errors);

    /// Runs `n` frames.
    void frames(long long n);
    /// The state line's JSON: the game's state with the sounds started.
    std::string stateJson();

  private:
    Status framesCommand(const Words& w);
    Status waitCommand(const Words& w);
    Status daysCommand(const Words& w);
    Status clickCommand(const Words& w);
    Status downCommand(const Words& w);
    Status moveCommand(const Words& w);
    // The primary pointer put down or moved to the X Y of `w`.
    Status pointerCommand(engine::InputEvent::Kind kind, const Words& w);
    Status upCommand(const Words& w);
    Status touchCommand(const Words& w);
    Status untouchCommand(const Words& w);
    Status keyCommand(const Words& w);
    Status keyDownCommand(const Words& w);
    Status keyUpCommand(const Words& w);
    // Queues a key event for the key named `name` and runs the frames after it.
    Status keyInput(engine::InputEvent::Kind kind, const std::string& name);
    Status hintDownCommand(const Words& w);
    Status hintUpCommand(const Words& w);
    Status placeCommand(const Words& w);
    Status dropCommand(const Words& w);
    Status stateCommand(const Words& w);
    Status catalogueCommand(const Words& w);
    Status screenCommand(const Words& w);
    Status densityCommand(const Words& w);

    // Queues one input event and runs the frames that let the game see it.
    void pointerInput(engine::InputEvent::Kind kind, Vec2 logical, int id);
    Status click(const std::string& name);
    Status hint(bool down);
    Status place();
    Status drop(float dx, float dy);

    engine::Engine& engine_;
    GameProbe& probe_;
    std::ostream& out_;
    ScriptPointer pointer_;
};

} // namespace game

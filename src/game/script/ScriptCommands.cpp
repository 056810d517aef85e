// The script language: each command's name, arguments and what it does, and the handlers
// that read its arguments.

#include "game/script/ScriptRunner.h"

#include <array>
#include <charconv>
#include <cmath>

namespace game {

namespace {

using engine::InputEvent;

// The whole word has to be a number: from_chars stops at the first character it cannot use and the
// end test rejects what is left, so 1.5 passes while 1.5x, an empty word and inf fail. A rejected
// word may already have written to out, so callers must drop the value on false.
bool parseFloat(const std::string& s, float& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

// Keeps the whole-word rule of parseFloat: 12.5 stops at the dot and fails. A number too large for
// Int is an error, not a wrapped value.
template <typename Int> bool parseInt(const std::string& s, Int& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool parsePoint(const std::string& x, const std::string& y, engine::Vec2& out) {
    return parseFloat(x, out.x) && parseFloat(y, out.y);
}

// One limit serves both commands: 5184000 frames at 60 a second are 86400 seconds, so the longest
// wait equals the longest frame count.
constexpr double kMostSeconds =
    static_cast<double>(ScriptRunner::kMostFrames) * ScriptRunner::kFrameSeconds;

// The limits as the commands' messages give them.
static_assert(ScriptRunner::kMostFrames == 5184000 && kMostSeconds == 86400);
} // namespace

// Handlers index their words without checking how many there are, so a command must reach its
// handler with as many words as its second column names. The limits in these texts are written by
// hand: change a handler's check and its text together.
std::span<const ScriptRunner::Command> ScriptRunner::commands() {
    using R = ScriptRunner;
    // Static storage keeps the returned span valid after the call. A new row needs the size
    // raised, and a size above the number of rows would leave an empty row at the end.
    static constexpr std::array<R::Command, 20> kCommands = {{
        {"frames", "N", "a count from 0 to 5184000", "run N frames, 60 a second",
         &R::framesCommand},
        {"wait", "SECONDS", "seconds from 0 to 86400", "run frames for that long", &R::waitCommand},
        {"click", "NAME", "a button name",
         "press and release the first active button whose upper-cased name is NAME",
         &R::clickCommand},
        {"down", "X Y", "X Y in logical pixels", "put the mouse pointer down (from bottom left)",
         &R::downCommand},
        {"move", "X Y", "X Y in logical pixels", "move the mouse pointer", &R::moveCommand},
        {"up", "", "no arguments", "lift the mouse pointer", &R::upCommand},
        {"touch", "ID X Y", "ID X Y", "put finger ID down, or move it", &R::touchCommand},
        {"untouch", "ID", "ID", "lift finger ID", &R::untouchCommand},
        {"key", "NAME", "a key name: escape, plus, minus or h", "press and let go of a key",
         &R::keyCommand},
        {"keydown", "NAME", "a key name: escape, plus, minus or h", "press a key and hold it",
         &R::keyDownCommand},
        {"keyup", "NAME", "a key name: escape, plus, minus or h", "let go of a key",
         &R::keyUpCommand},
        {"hintdown", "", "no arguments", "press the hint control", &R::hintDownCommand},
        {"hintup", "", "no arguments", "release the hint control", &R::hintUpCommand},
        {"place", "", "no arguments",
         "drag the current piece onto its place as a finger can, panning first where needed",
         &R::placeCommand},
        {"drop", "DX DY", "DX DY in world units",
         "drag the current piece with a finger by DX, DY and let go", &R::dropCommand},
        {"screen", "W H", "W H in device pixels, both above 0",
         "turn or resize the screen to W x H device pixels", &R::screenCommand},
        {"density", "D", "device pixels a millimetre from 0 to 1000",
         "set the screen's density (0: a 6.1-inch phone's for its height)", &R::densityCommand},
        {"days", "N", "a count of days from -36500 to 36500",
         "move the calendar of the spaced schedule by N days", &R::daysCommand},
        {"state", "", "no arguments", "print a STATE line of JSON", &R::stateCommand},
        {"catalogue", "", "no arguments", "print a CATALOGUE line of JSON", &R::catalogueCommand},
    }};

    return kCommands;
}

ScriptRunner::Status ScriptRunner::framesCommand(const Words& w) {
    long long n = 0;
    if (!parseInt(w[0], n) || n < 0 || n > kMostFrames) {
        return Status::failure("");
    }
    frames(n);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::daysCommand(const Words& w) {
    int days = 0;
    if (!parseInt(w[0], days) || days < -36500 || days > 36500) {
        return Status::failure("");
    }
    probe_.moveDays(days);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::waitCommand(const Words& w) {
    float seconds = 0;
    if (!parseFloat(w[0], seconds) || seconds < 0 || seconds > kMostSeconds) {
        return Status::failure("");
    }
    // Rounds to the nearest frame: 0.5 seconds gives 30 frames, 0.01 gives 0.6 and so one frame,
    // 0.005 gives 0.3 and so none.
    frames(std::llround(seconds / kFrameSeconds));
    return engine::success();
}

ScriptRunner::Status ScriptRunner::clickCommand(const Words& w) {
    return click(w[0]);
}

ScriptRunner::Status ScriptRunner::downCommand(const Words& w) {
    return pointerCommand(InputEvent::Kind::PointerDown, w);
}

ScriptRunner::Status ScriptRunner::moveCommand(const Words& w) {
    return pointerCommand(InputEvent::Kind::PointerMove, w);
}

// Down and move differ only in the event kind. Nothing is queued unless both coordinates parse.
ScriptRunner::Status ScriptRunner::pointerCommand(InputEvent::Kind kind, const Words& w) {
    Vec2 p;
    if (!parsePoint(w[0], w[1], p)) {
        return Status::failure("");
    }
    pointerInput(kind, p, 0);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::upCommand(const Words&) {
    // The command has no coordinates, so the release happens where the input says the pointer is.
    pointerInput(InputEvent::Kind::PointerUp, engine_.input().pointerPosition(), 0);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::touchCommand(const Words& w) {
    int id = 0;
    Vec2 p;
    if (!parseInt(w[0], id) || !parsePoint(w[1], w[2], p)) {
        return Status::failure("");
    }
    // One command serves press and drag: after touch 1 10 10, a second touch 1 20 20 finds finger
    // 1 held and moves it. A finger still listed in its Up phase counts as lifted, so touching
    // again starts a new press.
    bool down = false;
    for (int i = 0; i < engine_.input().fingerCount(); ++i) {
        const engine::Finger& t = engine_.input().finger(i);
        down = down || (t.id == id && t.phase != engine::FingerPhase::Up);
    }
    pointerInput(down ? InputEvent::Kind::FingerMove : InputEvent::Kind::FingerDown, p, id);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::untouchCommand(const Words& w) {
    int id = 0;
    if (!parseInt(w[0], id)) {
        return Status::failure("");
    }
    // The event carries a default position, not the place where the finger last was; the id tells
    // which finger lifts.
    pointerInput(InputEvent::Kind::FingerUp, {}, id);
    return engine::success();
}

// The frames run by the press pass before the release is queued, so the game sees the key held in
// between. An unknown name fails at the press, and no release is sent.
ScriptRunner::Status ScriptRunner::keyCommand(const Words& w) {
    auto status = keyDownCommand(w);
    return status ? keyUpCommand(w) : status;
}

ScriptRunner::Status ScriptRunner::keyDownCommand(const Words& w) {
    return keyInput(InputEvent::Kind::KeyDown, w[0]);
}

ScriptRunner::Status ScriptRunner::keyUpCommand(const Words& w) {
    return keyInput(InputEvent::Kind::KeyUp, w[0]);
}

ScriptRunner::Status ScriptRunner::keyInput(InputEvent::Kind kind, const std::string& name) {
    const auto key = engine::keyNamed(name);
    if (!key) {
        return Status::failure("");
    }
    // The event must be queued before the frames run, since those frames are what let the game act
    // on it.
    InputEvent event{kind, {}, 0};
    event.key = *key;
    engine_.input().push(event);
    frames(ScriptPointer::kFramesPerInput);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::hintDownCommand(const Words&) {
    return hint(true);
}

ScriptRunner::Status ScriptRunner::hintUpCommand(const Words&) {
    return hint(false);
}

ScriptRunner::Status ScriptRunner::placeCommand(const Words&) {
    return place();
}

ScriptRunner::Status ScriptRunner::dropCommand(const Words& w) {
    Vec2 d;
    if (!parsePoint(w[0], w[1], d)) {
        return Status::failure("");
    }
    return drop(d.x, d.y);
}

ScriptRunner::Status ScriptRunner::stateCommand(const Words&) {
    // Flushed at once, so a tool reading the output through a pipe gets the line while the script
    // is still running.
    out_ << "STATE " << stateJson() << "\n" << std::flush;
    return engine::success();
}

ScriptRunner::Status ScriptRunner::catalogueCommand(const Words&) {
    // Comes straight from the probe, whereas the state line goes through the runner's own
    // stateJson.
    out_ << "CATALOGUE " << probe_.catalogueJson() << "\n" << std::flush;
    return engine::success();
}

ScriptRunner::Status ScriptRunner::screenCommand(const Words& w) {
    int width = 0, height = 0;
    if (!parseInt(w[0], width) || !parseInt(w[1], height) || width <= 0 || height <= 0) {
        return Status::failure("");
    }
    engine_.setScreenSize(width, height);
    // Lets the game take up the new size before the next command measures or presses anything.
    frames(ScriptPointer::kFramesPerInput);
    return engine::success();
}

ScriptRunner::Status ScriptRunner::densityCommand(const Words& w) {
    float pixelsPerMm = 0;
    if (!parseFloat(w[0], pixelsPerMm) || pixelsPerMm < 0 || pixelsPerMm > 1000) {
        return Status::failure("");
    }
    engine_.setScreenDensity(pixelsPerMm);
    frames(ScriptPointer::kFramesPerInput);
    return engine::success();
}

} // namespace game

/*
 * Reads a script line by line and turns each command into input events, frames or a line of
 * output. runLine splits a line into words and checks the number and form of the arguments before
 * it touches the engine. Raw pointer, touch and screen commands act on the engine directly and
 * then run frames, while click, hint, place and drop work through the shared ScriptPointer. What
 * only the game knows, such as where the current piece is, comes from the probe.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/Button.h"
#include "engine/HitArea.h"
#include "engine/UiArea.h"
#include "engine/script/FingerPlace.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// The whole word must be a number, so "1.5x" fails. The finite check is needed because from_chars
// also accepts "inf" and "nan".
bool parseFloat(const std::string& s, float& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

bool parseInt(const std::string& s, int& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

std::string upper(std::string s) {
    for (char& c : s) {
        // toupper is undefined for negative values other than EOF, so bytes above 0x7F go through
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

Status bad(const std::string& message) {
    return Status::failure(message);
}

// Every active object carrying component T, in hierarchy order.
template <typename T> std::vector<T*> activeComponents(Scene& scene) {
    std::vector<T*> out;
    for (ObjectRef root : scene.roots()) {
        for (T* c : root.allInSubtree<T>()) {
            out.push_back(c);
        }
    }
    return out;
}

// At 60 frames and 50 fixed steps a second, two frames always hold a fixed step: every input
// command runs two, so routines that follow the pointer on the fixed step see each change.
constexpr int kFramesPerInput = ScriptPointer::kFramesPerInput;

} // namespace

// Engine, probe and stream are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Engine& engine, GameProbe& probe, std::ostream& out)
    : engine_(engine), probe_(probe), out_(out), pointer_(engine) {}

void ScriptRunner::frames(int n) {
    pointer_.frames(n);
}

int ScriptRunner::run(std::istream& script, std::ostream& errors) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script file.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto status = runLine(line);
        if (!status) {
            errors << "line " << number << ": " << status.error() << "\n";
            return 2;
        }
    }
    return 0;
}

Status ScriptRunner::runLine(const std::string& line) {
    const auto w = words(line);
    // Stream extraction yields no empty words, so w[0] has a first character to test. Words are
    // split at white space without quoting, so no argument can hold a space.
    if (w.empty() || w[0][0] == '#') {
        return success();
    }
    const std::string& command = w[0];
    // `n` leaves out the command itself: "up 3" has two words where n + 1 is 1, and fails with "up
    // takes 0 arguments".
    const auto argCount = [&](std::size_t n) {
        return w.size() == n + 1 ? success()
                                 : bad(command + " takes " + std::to_string(n) + " argument" +
                                       (n == 1 ? "" : "s"));
    };
    if (command == "frames") {
        int n = 0;
        if (w.size() != 2 || !parseInt(w[1], n) || n < 0) {
            return bad("frames takes a count of 0 or more");
        }
        frames(n);
        return success();
    }
    if (command == "wait") {
        float seconds = 0;
        if (w.size() != 2 || !parseFloat(w[1], seconds) || seconds < 0) {
            return bad("wait takes seconds, 0 or more");
        }
        // Rounds to the nearest whole frame at 60 a second: 0.5 gives 30 frames, 0.01 is 0.6 of a
        // frame and gives 1, and 0.005 gives 0.
        frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
        return success();
    }
    if (command == "click") {
        if (w.size() != 2) {
            return bad("click takes a button name");
        }
        return click(w[1]);
    }
    if (command == "down" || command == "move") {
        Vec2 p;
        if (w.size() != 3 || !parseFloat(w[1], p.x) || !parseFloat(w[2], p.y)) {
            return bad(command + " takes X Y in logical pixels");
        }
        engine_.input().push(
            {command == "down" ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove, p,
             0});
        frames(kFramesPerInput);
        return success();
    }
    if (command == "up") {
        if (auto s = argCount(0); !s) {
            return s;
        }
        // The command has no coordinates, so the release happens at the pointer position the input
        // holds now.
        engine_.input().push({InputEvent::Kind::PointerUp, engine_.input().pointerPosition(), 0});
        frames(kFramesPerInput);
        return success();
    }
    if (command == "touch") {
        int id = 0;
        Vec2 p;
        if (w.size() != 4 || !parseInt(w[1], id) || !parseFloat(w[2], p.x) ||
            !parseFloat(w[3], p.y)) {
            return bad("touch takes ID X Y");
        }
        // Decides between a move and a new touch. A finger with this id that is still listed but
        // in phase Up has been lifted, so the id then starts a new touch.
        bool down = false;
        for (int i = 0; i < engine_.input().touchCount(); ++i) {
            const Touch& t = engine_.input().touch(i);
            down = down || (t.id == id && t.phase != FingerPhase::Up);
        }
        engine_.input().push(
            {down ? InputEvent::Kind::TouchMove : InputEvent::Kind::TouchDown, p, id});
        frames(kFramesPerInput);
        return success();
    }
    if (command == "untouch") {
        int id = 0;
        if (w.size() != 2 || !parseInt(w[1], id)) {
            return bad("untouch takes ID");
        }
        engine_.input().push({InputEvent::Kind::TouchUp, {}, id});
        frames(kFramesPerInput);
        return success();
    }
    if (command == "hintdown" || command == "hintup") {
        if (auto s = argCount(0); !s) {
            return s;
        }
        return hint(command == "hintdown");
    }
    if (command == "place") {
        if (auto s = argCount(0); !s) {
            return s;
        }
        return place();
    }
    if (command == "drop") {
        float dx = 0, dy = 0;
        if (w.size() != 3 || !parseFloat(w[1], dx) || !parseFloat(w[2], dy)) {
            return bad("drop takes DX DY in world units");
        }
        return drop(dx, dy);
    }
    if (command == "screen") {
        int width = 0, height = 0;
        if (w.size() != 3 || !parseInt(w[1], width) || !parseInt(w[2], height) || width <= 0 ||
            height <= 0) {
            return bad("screen takes W H in device pixels, both above 0");
        }
        engine_.setScreenSize(width, height);
        frames(kFramesPerInput);
        return success();
    }
    if (command == "state") {
        if (auto s = argCount(0); !s) {
            return s;
        }
        // Flushed at once, so a program reading the output through a pipe gets the line before the
        // script goes on.
        out_ << "STATE " << stateJson() << "\n" << std::flush;
        return success();
    }
    if (command == "catalogue") {
        if (auto s = argCount(0); !s) {
            return s;
        }
        out_ << "CATALOGUE " << probe_.catalogueJson() << "\n" << std::flush;
        return success();
    }
    return bad("unknown command " + command);
}

std::string ScriptRunner::stateJson() {
    // Parses the probe's JSON again to add what the engine knows about sound. `sound` is null
    // without an audio output and also while no last started sound is known; `sounds` is 0 without
    // an output.
    auto state = nlohmann::json::parse(probe_.stateJson());
    const AudioOutput* audio = engine_.audio();
    state["sound"] = audio && !audio->lastStarted().empty() ? nlohmann::json(audio->lastStarted())
                                                            : nlohmann::json(nullptr);
    state["sounds"] = audio ? audio->startedCount() : 0;
    return state.dump();
}

// Presses and releases at the world position of the first active button that matches, in hierarchy
// order; a later one of the same name is not reached. Only the object's name is put in capitals
// before comparing, so the script must write the name in capitals, as in "click BASIC".
Status ScriptRunner::click(const std::string& name) {
    for (Button* button : activeComponents<Button>(engine_.scene())) {
        ObjectRef object(button->ownerId());
        if (upper(object.name()) == name) {
            const Vec3 p = object.worldPosition();
            pointer_.at({p.x, p.y}, InputEvent::Kind::PointerDown);
            pointer_.at({p.x, p.y}, InputEvent::Kind::PointerUp);
            return success();
        }
    }
    return bad("no active button named " + name);
}

// Sends only half a click, so a script can hold the hint down, run frames and let go with a second
// command. The control is looked up again each time and must be active for the release as well.
Status ScriptRunner::hint(bool down) {
    for (UiArea* area : activeComponents<UiArea>(engine_.scene())) {
        ObjectRef object(area->ownerId());
        for (auto& c : object.data().components) {
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            // The cast gives null for components that are not behaviours. Matching the type name
            // as text keeps the game's class out of this engine code.
            if (behaviour && behaviour->typeName() == "hintClick") {
                const Vec3 p = object.worldPosition();
                pointer_.at({p.x, p.y},
                            down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp);
                return success();
            }
        }
    }
    return bad("no active hint control");
}

Status ScriptRunner::place() {
    return FingerPlace(engine_, probe_, pointer_).run();
}

// The offsets count from where the piece is now: with the piece at (1, 2), "drop 0.5 -1" drags to
// (1.5, 1) and lets go. When the probe reports no piece, the command fails before any input is
// sent.
Status ScriptRunner::drop(float dx, float dy) {
    const auto from = probe_.candidatePosition();
    if (!from) {
        return bad("there is no piece to drop");
    }
    const Vec2 start{from->x, from->y};
    pointer_.dragAndRelease(start, {start.x + dx, start.y + dy});
    return success();
}

} // namespace engine

/*
 * Plays a script by reading a line, splitting it into words, finding the first word in the command
 * table and calling that handler with the rest. Handlers that touch the game queue input and step
 * the engine, so each command's effect is in place before the next line is read. The first failing
 * line ends the run, and the output is flushed after every good one. An empty failure message is a
 * signal from handler to runLine, which replaces it with the table's text on the arguments.
 */
#include "game/script/ScriptRunner.h"

#include "engine/Button.h"
#include "engine/HitArea.h"
#include "engine/UiArea.h"
#include "game/script/FingerPlace.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

namespace game {

using namespace engine;

namespace {

// Runs of whitespace separate words and there is no quoting, so a button name with a space in it
// cannot be one argument. runLine uses this on the table's argument column too, to count what a
// command needs.
std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Blank lines count as comments. This also keeps them from runLine's w[0], which needs at least
// one word.
bool isComment(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\v\f\r");
    return first == std::string_view::npos || line[first] == '#';
}

std::string upper(std::string s) {
    for (char& c : s) {
        // toupper is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII; hence the cast to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

Status bad(const std::string& message) {
    return Status::failure(message);
}

// Reads one line of at most `longest` bytes into `line`; the rest of a longer line is skipped
// unkept. False at the end of the input.
bool readLine(std::istream& in, std::string& line, std::size_t longest, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reads the buffer byte by byte so that a huge line never has to be held in memory.
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            // Reading the buffer directly leaves the stream's state alone, so the end is recorded
            // by hand. A last line without a newline still counts as a line.
            in.setstate(std::ios::eofbit);
            return !line.empty() || tooLong;
        }
        if (c == '\n') {
            return true;
        }
        // With a limit of 4096, the 4096th byte is kept and the 4097th sets `tooLong`; reading
        // goes on to the newline so the next call starts on a fresh line.
        if (line.size() < longest) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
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

ScriptRunner::ScriptRunner(Engine& engine, GameProbe& probe, std::ostream& out)
    : engine_(engine), probe_(probe), out_(out), pointer_(engine) {}

std::string ScriptRunner::commandHelp() {
    std::string help;
    for (const Command& c : commands()) {
        std::string usage = "  " + std::string(c.name);
        if (!c.arguments.empty()) {
            usage += " " + std::string(c.arguments);
        }
        // Pads the usage to 20 columns, or by one space when it is longer, so "  frames N" gets
        // ten spaces and the descriptions line up.
        usage.resize(std::max<std::size_t>(usage.size() + 1, 20), ' ');
        help += usage + std::string(c.does) + "\n";
    }
    return help;
}

void ScriptRunner::frames(long long n) {
    for (long long i = 0; i < n; ++i) {
        engine_.step(kFrameSeconds);
    }
}

int ScriptRunner::run(std::istream& script, std::ostream& errors) {
    int number = 0;
    bool tooLong = false;
    for (std::string line; readLine(script, line, kLongestLine, tooLong);) {
        ++number;
        // Scripts saved with CR LF line ends leave a CR behind.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A cut-off line is refused and not run, since its first 4096 bytes might still read as a
        // valid command.
        const auto status =
            tooLong ? bad("too long (more than " + std::to_string(kLongestLine) + " bytes)")
                    : runLine(line);
        if (!status) {
            errors << "line " << number << ": " << status.error() << "\n";
            return 2;
        }
        // Cleared first so that an old error is not reported as the reason for a failed flush.
        errno = 0;
        if (!out_.flush()) {
            const int error = errno;
            errors << "cannot write the output"
                   << (error != 0 ? std::string(": ") + std::strerror(error) : std::string())
                   << "\n";
            return 1;
        }
    }
    return 0;
}

Status ScriptRunner::runLine(std::string_view line) {
    if (isComment(line)) {
        return success();
    }
    const auto w = words(line);
    for (const Command& c : commands()) {
        if (c.name != w[0]) {
            continue;
        }
        const Words arguments(w.begin() + 1, w.end());
        if (arguments.size() != words(c.arguments).size()) {
            return bad(std::string(c.name) + " takes " + std::string(c.takes));
        }
        auto status = (this->*c.run)(arguments);
        if (!status && status.error().empty()) {
            return bad(std::string(c.name) + " takes " + std::string(c.takes));
        }
        return status;
    }
    return bad("unknown command " + w[0]);
}

void ScriptRunner::pointerInput(InputEvent::Kind kind, Vec2 logical, int id) {
    engine_.input().push({kind, logical, id});
    frames(kFramesPerInput);
}

std::string ScriptRunner::stateJson() {
    auto state = nlohmann::json::parse(probe_.stateJson());
    const AudioOutput* audio = engine_.audio();
    // Without an audio output the line still has both keys, as "sound": null and "sounds": 0.
    state["sound"] = audio && !audio->lastStarted().empty() ? nlohmann::json(audio->lastStarted())
                                                            : nlohmann::json(nullptr);
    state["sounds"] = audio ? audio->startedCount() : 0;
    return state.dump();
}

Status ScriptRunner::click(const std::string& name) {
    for (Button* button : activeComponents<Button>(engine_.scene())) {
        ObjectRef object(button->ownerId());
        // Only the object's name is upper-cased: "click PLAY" finds an object named Play, "click
        // play" finds none.
        if (upper(object.name()) == name) {
            // The press goes through the pointer at the button's position, so the game's own hit
            // testing decides what receives it. Success means the events were sent, not that the
            // button reacted.
            const Vec3 p = object.worldPosition();
            pointer_.at({p.x, p.y}, InputEvent::Kind::PointerDown);
            pointer_.at({p.x, p.y}, InputEvent::Kind::PointerUp);
            return success();
        }
    }
    return bad("no active button named " + name);
}

Status ScriptRunner::hint(bool down) {
    for (UiArea* area : activeComponents<UiArea>(engine_.scene())) {
        ObjectRef object(area->ownerId());
        for (auto& c : object.data().components) {
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            // The control is recognised by a behaviour of this type on an object with a UiArea. It
            // is looked up again for the release, which fails if the control is no longer active.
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

Status ScriptRunner::drop(float dx, float dy) {
    const auto from = probe_.candidatePosition();
    if (!from) {
        return bad("there is no piece to drop");
    }
    const Vec2 start{from->x, from->y};
    // Nothing checks where the piece ends up: unlike place(), a drop that snaps nowhere is still a
    // success.
    pointer_.dragAndRelease(start, {start.x + dx, start.y + dy});
    return success();
}

} // namespace game

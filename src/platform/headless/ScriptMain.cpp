// terragrid-script: runs the game headless and plays a script of commands against it.

#include "HeadlessApp.h"

#include "engine/Log.h"
#include "game/script/ScriptRunner.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Shared by the help text on standard output and by usage errors on standard error.
constexpr const char* kUsage =
    "usage: terragrid-script [--data-dir DIR] [--device-language NAME] [--screen WxH]\n"
    "                        [--seed N] [--assets DIR] [SCRIPT|-]\n";

// The whole help: the options, then the script language from the runner's own table.
std::string help() {
    return std::string(kUsage) +
           "Plays SCRIPT (or standard input) against the game, headless, and prints the\n"
           "debug log as it is written. One command per line; # starts a comment line:\n" +
           game::ScriptRunner::commandHelp() +
           "Every input command runs two frames. A bad line stops the script with exit code 2\n"
           "and names the line; output that cannot be written stops it with exit code 1.\n";
}

// Returns the exit code, so that main can report and leave in one statement. The message goes to
// standard error, apart from the game's log on standard output.
int usageError(const std::string& message) {
    std::cerr << "terragrid-script: " << message << "\n" << kUsage;
    return 2;
}

// Each number must fill its side of the "x" completely, which the end pointers check, since
// from_chars stops quietly at the first character it cannot use. "1280x720" passes; "1280x720p",
// "x720" and "0x720" do not. w and h may already be changed when this returns false.
bool parseScreen(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto [p1, e1] = std::from_chars(s.data(), s.data() + x, w);
    const auto [p2, e2] = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return e1 == std::errc() && e2 == std::errc() && p1 == s.data() + x &&
           p2 == s.data() + s.size() && w > 0 && h > 0;
}

} // namespace

int main(int argc, char** argv) {
    // Scripts are read a byte at a time: through the C library's own buffer that would be slow.
    std::ios::sync_with_stdio(false);
    HeadlessOptions options;
    options.assetsDir = TERRAGRID_ASSETS_DIR;
    // "-" stands for standard input and stays in force when no script is named.
    std::string script = "-";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // value as an argument of its own. Null means that the option came last.
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            // Flushed before the stream is tested, as a failed write may show only once the buffer
            // is emptied.
            std::cout << help() << std::flush;
            return std::cout ? 0 : 1;
        } else if (arg == "--data-dir") {
            const char* v = value();
            // An empty directory would mean the real per-user one.
            if (!v || !*v) {
                return usageError("--data-dir needs a directory");
            }
            options.dataDir = v;
        } else if (arg == "--device-language") {
            const char* v = value();
            if (!v) {
                return usageError("--device-language needs a name");
            }
            options.deviceLanguage = v;
        } else if (arg == "--screen") {
            const char* v = value();
            if (!v || !parseScreen(v, options.screenWidth, options.screenHeight)) {
                return usageError("--screen needs WxH in device pixels");
            }
        } else if (arg == "--seed") {
            const char* v = value();
            std::uint64_t seed = 0;
            if (!v || std::from_chars(v, v + std::strlen(v), seed).ec != std::errc()) {
                return usageError("--seed needs a number");
            }
            // The option is set only here, so seed 0 remains distinct from no seed given.
            options.seed = seed;
        } else if (arg == "--assets") {
            const char* v = value();
            if (!v || !*v) {
                return usageError("--assets needs a directory");
            }
            options.assetsDir = v;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this branch and falls through to the next as the
            // script's name.
            return usageError("unknown option " + arg);
        } else {
            // With several script names the last one counts.
            script = arg;
        }
    }

    // Set before the app is built, so that lines logged while it prepares its directory and loads
    // the scene are printed too. Flushing after each line lets a reader at the other end of a pipe
    // follow the run.
    engine::Log::setSink([](std::string_view line) { std::cout << line << "\n" << std::flush; });
    HeadlessApp app(options);
    if (!app.loaded()) {
        std::cerr << "terragrid-script: " << app.loadError() << "\n";
        return 1;
    }
    // The runner writes to the same stream as the log sink, so its output and the log lines appear
    // in the order they arise.
    game::ScriptRunner runner(app.engine(), app.probe(), std::cout);
    std::ifstream file;
    // The script is opened only after the scene has loaded: when both would fail, the load error
    // is reported, with exit code 1 rather than 2.
    if (script != "-") {
        file.open(script);
        if (!file) {
            return usageError("cannot open script " + script);
        }
    }
    const int code = runner.run(script == "-" ? std::cin : file, std::cerr);
    // The runner checks each line's output; this catches what was written before any line.
    if (code == 0 && !std::cout.flush()) {
        std::cerr << "terragrid-script: cannot write the output\n";
        return 1;
    }
    // A failing code from the runner is passed on as it is, without the flush test above, so a
    // script error is not masked by an output error.
    return code;
}

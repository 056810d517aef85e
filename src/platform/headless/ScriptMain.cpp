// terragrid-script: runs the game headless and plays a script of commands against it.

#include "HeadlessApp.h"

#include "engine/Log.h"
#include "game/script/ScriptRunner.h"
#include "platform/common/CommandLine.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// The whole help: the options, then the script language from the runner's own table.
std::string help() {
    return commandLineUsage(Program::Script, "terragrid-script") +
           "Plays SCRIPT (or standard input) against the game, headless, and prints the\n"
           "debug log as it is written. One command per line; # starts a comment line:\n" +
           game::ScriptRunner::commandHelp() +
           "Every input command runs two frames. A bad line stops the script with exit code 2\n"
           "and names the line; output that cannot be written stops it with exit code 1.\n";
}

int usageError(const std::string& message) {
    std::cerr << "terragrid-script: " << message << "\n"
              << commandLineUsage(Program::Script, "terragrid-script");
    return 2;
}

/// The headless game's options from the command line's values, its defaults kept where
/// none was given.
HeadlessOptions headlessOptions(const CommandLineValues& values) {
    HeadlessOptions options;
    options.assetsDir = values.assetsDir.empty() ? TERRAGRID_ASSETS_DIR : values.assetsDir;
    options.dataDir = values.dataDir;
    if (!values.deviceLanguage.empty()) {
        options.deviceLanguage = values.deviceLanguage;
    }
    options.screenWidth = values.width;
    options.screenHeight = values.height;
    options.pixelsPerMm = values.pixelsPerMm;
    options.seed = values.seed;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Scripts are read a byte at a time: through the C library's own buffer that would be slow.
    std::ios::sync_with_stdio(false);
    std::string error;
    const std::optional<CommandLineValues> values =
        readCommandLine(Program::Script, {argv + 1, argv + argc}, error);
    if (!values) {
        return usageError(error);
    }
    if (values->help) {
        std::cout << help() << std::flush;
        return std::cout ? 0 : 1;
    }
    const std::string script = values->script.empty() ? "-" : values->script;
    const HeadlessOptions options = headlessOptions(*values);

    engine::Log::setSink([](std::string_view line) { std::cout << line << "\n" << std::flush; });
    HeadlessApp app(options);
    if (!app.loaded()) {
        std::cerr << "terragrid-script: " << app.loadError() << "\n";
        return 1;
    }
    game::ScriptRunner runner(app.engine(), app.probe(), std::cout);
    std::ifstream file;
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
    return code;
}

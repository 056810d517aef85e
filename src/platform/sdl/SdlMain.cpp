// terragrid: the desktop game.

#include "DesktopApp.h"
#include "DesktopOptions.h"

#include "engine/Log.h"
#include "game/script/ScriptRunner.h"

#include <fstream>
#include <iostream>

// Returns 2 for bad arguments or a script that cannot be opened, 1 when the app or the screenshot
// fails, and otherwise the script's own result if that isn't 0.
int main(int argc, char** argv) {
    std::string error;
    auto options = DesktopOptions::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "terragrid: " << error << "\n" << DesktopOptions::usage();
        return 2;
    }
    // Answered before the app is built, so help and version need no display.
    if (options->help) {
        std::cout << DesktopOptions::usage();
        return 0;
    }
    if (options->version) {
        std::cout << "terragrid " << TERRAGRID_VERSION << "\n";
        return 0;
    }
    if (options->assetsDir.empty()) {
        options->assetsDir = TERRAGRID_ASSETS_DIR;
    }
    // Set before the app is made, so that messages logged during its startup are printed too; the
    // flush keeps them timely when the output is piped.
    engine::Log::setSink([](std::string_view line) { std::cout << line << "\n" << std::flush; });

    DesktopApp app(*options);
    if (!app.ready()) {
        std::cerr << "terragrid: " << app.error() << "\n";
        return 1;
    }
    game::ScriptRunner runner(app.engine(), app.probe(), std::cout);
    if (!options->script.empty()) {
        std::ifstream script(options->script);
        if (!script) {
            std::cerr << "terragrid: cannot open script " << options->script << "\n";
            return 2;
        }
        // A failed script ends the program here, before any window loop or screenshot.
        if (const int failed = runner.run(script, std::cerr); failed != 0) {
            return failed;
        }
    }
    if (options->screenshot.empty()) {
        app.run();
        return 0;
    }
    // The screenshot path never enters run(): it goes through one frame, then reads the picture.
    runner.frames(1);
    const auto written = app.renderImage().writePng(options->screenshot);
    if (!written) {
        std::cerr << "terragrid: screenshot: " << written.error() << "\n";
        return 1;
    }
    return 0;
}

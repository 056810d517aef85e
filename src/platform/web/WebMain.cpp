// terragrid in a browser page: loads the save directory from IndexedDB, then runs the game.

#include "BrowserDataDirectory.h"
#include "WebApp.h"
#include "platform/common/UserDataDirectory.h"

#include "engine/Log.h"

#include <cstdio>
#include <memory>

// In WebApp.js. Whether the page was opened with a "log" query (?log): only then does the
// debug log go to the console, which costs a phone milliseconds a frame while a finger rests
// on the screen.
extern "C" int webLogAsked();

namespace {

// Where --preload-file puts the packed assets in the virtual file system.
constexpr const char* kAssetsDir = "/assets";
constexpr const char* kCanvas = "#canvas";

std::unique_ptr<WebApp> app;

void startGame() {
    app = std::make_unique<WebApp>(kCanvas, kAssetsDir, defaultDataDirectory());
    if (!app->ready()) {
        std::fprintf(stderr, "terragrid: %s\n", app->error().c_str());
        return;
    }
    app->start();
}

} // namespace

int main() {
    if (webLogAsked()) {
        engine::Log::setSink([](std::string_view line) {
            // stdio rather than a stream: streams bring the locale machinery into the build.
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        });
    }
    const std::string data = prepareDataDirectory("");
    // The game reads its save file while it sets up, so it may start only once IndexedDB
    // has been read into the directory; main returns and the page keeps the program alive.
    BrowserDataDirectory::load(data, &startGame);
    return 0;
}

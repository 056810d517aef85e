// terragrid-script: runs the game headless and plays a script of commands against it.

#include "HeadlessApp.h"

#include "engine/Log.h"
#include "engine/script/ScriptRunner.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: terragrid-script [--data-dir DIR] [--device-language NAME] [--screen WxH]\n"
    "                        [--seed N] [--assets DIR] [SCRIPT|-]\n";

int usageError(const std::string& message) {
    std::cerr << "terragrid-script: " << message << "\n" << kUsage;
    return 2;
}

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
    HeadlessOptions options;
    options.assetsDir = TERRAGRID_ASSETS_DIR;
    std::string script = "-";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) {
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
            options.seed = seed;
        } else if (arg == "--assets") {
            const char* v = value();
            if (!v) {
                return usageError("--assets needs a directory");
            }
            options.assetsDir = v;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + arg);
        } else {
            script = arg;
        }
    }

    engine::Log::setSink([](std::string_view line) { std::cout << line << "\n" << std::flush; });
    HeadlessApp app(options);
    if (!app.loaded()) {
        std::cerr << "terragrid-script: " << app.loadError() << "\n";
        return 1;
    }
    engine::ScriptRunner runner(app.engine(), app.probe(), std::cout);
    if (script == "-") {
        return runner.run(std::cin, std::cerr);
    }
    std::ifstream in(script);
    if (!in) {
        return usageError("cannot open script " + script);
    }
    return runner.run(in, std::cerr);
}

#include "DesktopOptions.h"

#include <charconv>
#include <cstdlib>

namespace {

template <typename T> bool parseNumber(const std::string& s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseSeconds(const std::string& s, double& seconds) {
    // from_chars of a double is missing from older standard libraries.
    char* end = nullptr;
    seconds = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && seconds > 0 && seconds < 1e9;
}

bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    return x != std::string::npos && parseNumber(s.substr(0, x), w) &&
           parseNumber(s.substr(x + 1), h) && w > 0 && h > 0;
}

} // namespace

const char* DesktopOptions::usage() {
    return "usage: terragrid [options]\n"
           "  --help                  show this and exit\n"
           "  --version               show the version and exit\n"
           "  --data-dir DIR          keep the save file in DIR (default: the XDG data folder)\n"
           "  --device-language NAME  pretend the system language is NAME (e.g. English,\n"
           "                          ChineseSimplified) or the tag NAME (zh-CN, zh-Hans,\n"
           "                          en-US)\n"
           "  --seed N                seed the shuffle, for repeatable games\n"
           "  --script FILE           play script-runner commands before the first frame\n"
           "  --screenshot FILE       write the first frame to FILE (PNG) and exit\n"
           "  --size WxH              window size in pixels (default 1280x720)\n"
           "  --frames N              exit after N frames (a game at rest steps none)\n"
           "  --seconds S             exit after S seconds of frames\n"
           "  --assets DIR            the game's assets folder\n";
}

std::optional<DesktopOptions> DesktopOptions::parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        const auto needs = [&](const char* what) {
            error = arg + " needs " + what;
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--version") {
            o.version = true;
            continue;
        }
        std::string* text = arg == "--data-dir"          ? &o.dataDir
                            : arg == "--device-language" ? &o.deviceLanguage
                            : arg == "--script"          ? &o.script
                            : arg == "--screenshot"      ? &o.screenshot
                            : arg == "--assets"          ? &o.assetsDir
                                                         : nullptr;
        if (text) {
            if (!hasValue || value.empty()) {
                return needs("a value");
            }
            *text = value;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!hasValue || !parseNumber(value, seed)) {
                return needs("a number");
            }
            o.seed = seed;
        } else if (arg == "--size") {
            if (!hasValue || !parseSize(value, o.width, o.height)) {
                return needs("WxH in pixels");
            }
        } else if (arg == "--frames") {
            if (!hasValue || !parseNumber(value, o.frames) || o.frames < 1) {
                return needs("a count of 1 or more");
            }
        } else if (arg == "--seconds") {
            if (!hasValue || !parseSeconds(value, o.seconds)) {
                return needs("a number of seconds above 0");
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        ++i;
    }
    o.offscreen = !o.screenshot.empty();
    return o;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How `terragrid` was asked to run, from its command line.
struct DesktopOptions {
    std::string assetsDir;
    std::string dataDir;        // empty: the per-user data directory
    std::string deviceLanguage; // empty: the system's preferred language
    std::optional<std::uint64_t> seed;
    std::string script;     // script-runner commands played before the first frame
    std::string screenshot; // PNG written of the first frame, then the program ends
    int width = 1280;       // window size, pixels
    int height = 720;
    int frames = 0;         // ends after this many frames stepped; 0: when the window closes
    double seconds = 0;     // ends after this many seconds of frames; 0: when the window closes
    bool offscreen = false; // a hidden window and no sound (always so with a screenshot)
    bool help = false;
    bool version = false;

    /// The usage text of `--help`.
    static const char* usage();
    /// Reads the arguments after the program name; on a mistake, nullopt and `error` says
    /// what was wrong.
    static std::optional<DesktopOptions> parse(const std::vector<std::string>& args,
                                               std::string& error);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The programs that read a command line; each option row names those that take it.
enum class Program : unsigned { Script = 1, Desktop = 2 };

/// What a program was asked on its command line; a program reads the fields of its options.
struct CommandLineValues {
    std::string assetsDir;
    std::string dataDir;        // empty: the per-user data directory
    std::string deviceLanguage; // empty: the program's own default
    std::optional<std::uint64_t> seed;
    std::string script;     // the script to play (the runner: "-" or empty is standard input)
    std::string screenshot; // PNG written of the first frame, then the program ends
    int width = 1280;       // the screen or window size, pixels
    int height = 720;
    float pixelsPerMm = 0; // the screen's density in device pixels a millimetre; 0: its own
    int frames = 0;        // ends after this many frames stepped; 0: when the window closes
    double seconds = 0;    // ends after this many seconds of frames; 0: when the window closes
    bool help = false;
    bool version = false;
};

/// Reads the arguments after the program name with the options `program` takes (one table
/// serves every program); the script runner also takes one operand, its script. On a
/// mistake, nullopt and `error` says what was wrong ("--seed needs a number").
std::optional<CommandLineValues>
readCommandLine(Program program, const std::vector<std::string>& args, std::string& error);

/// The options `program` takes, one line each, from the same table.
std::string commandLineUsage(Program program, std::string_view programName);

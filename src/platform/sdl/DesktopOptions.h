#pragma once

#include "platform/common/CommandLine.h"

#include <optional>
#include <string>
#include <vector>

/// How `terragrid` was asked to run, from its command line (the options table every program
/// shares, `platform/common/CommandLine.h`).
struct DesktopOptions : CommandLineValues {
    bool offscreen = false; // a hidden window and no sound (always so with a screenshot)

    /// The usage text of `--help`.
    static std::string usage();
    /// Reads the arguments after the program name; on a mistake, nullopt and `error` says
    /// what was wrong.
    static std::optional<DesktopOptions> parse(const std::vector<std::string>& args,
                                               std::string& error);
};

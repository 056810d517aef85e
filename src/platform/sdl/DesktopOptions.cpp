/*
 * Builds the desktop options from the shared command-line reader, whose error text reaches the
 * caller unchanged.
 */
#include "DesktopOptions.h"

std::string DesktopOptions::usage() {
    return commandLineUsage(Program::Desktop, "terragrid");
}

std::optional<DesktopOptions> DesktopOptions::parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    const std::optional<CommandLineValues> values = readCommandLine(Program::Desktop, args, error);
    if (!values) {
        return std::nullopt;
    }
    DesktopOptions o;
    // Fills only the base part; offscreen is then derived from it.
    static_cast<CommandLineValues&>(o) = *values;
    o.offscreen = !o.screenshot.empty();
    return o;
}

#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// Runs a shell command and throws when it fails.
void run(const std::string& command);

/// Runs a shell command and gives what it wrote to standard output; throws when it fails.
std::string output(const std::string& command);

/// A path or text quoted for the shell.
std::string quoted(const std::string& text);

/// A fresh scratch folder for one step's intermediate files.
std::filesystem::path scratchFolder(const std::string& name);

} // namespace bake

#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// The fuzz targets' shared parts: a file the input is written to, for readers that take a
/// path, and a check that stops the run where an expectation fails.
namespace fuzz {

/// The target's own scratch folder, removed at exit.
inline const std::string& scratchFolder() {
    static const std::string directory = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "terragrid-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            __builtin_trap();
        }
        static const std::string made = pattern;
        std::atexit([] { std::filesystem::remove_all(made); });
        return pattern;
    }();
    return directory;
}

/// Writes `bytes` to a file of the scratch folder and gives its path.
inline std::string asFile(std::string_view bytes, const std::string& name) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace fuzz

/*
 * Makes a uniquely named scratch directory and offers helpers that write, read and list what is in
 * it by relative path. The constructor fixes the path the helpers build on, and the destructor
 * deletes the whole tree, so whatever uses the directory must finish first.
 */
#include "support/engine/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "terragrid-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, which afterwards
    // holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overloads that take an error code keep the destructor from throwing.
    std::error_code ignored;
    // A test may have taken rights away from the directory; without them its entries could not be
    // removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& relative, const std::string& content) const {
    const auto full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    // The unnamed stream closes at the end of the statement, so the content is written out before
    // the path is returned.
    std::ofstream(full, std::ios::binary) << content;
    return full.string();
}

std::string TempDir::read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(path_) / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> TempDir::names(const std::string& relative) const {
    std::vector<std::string> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path_) / relative)) {
        found.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, and callers compare whole lists.
    std::sort(found.begin(), found.end());
    return found;
}

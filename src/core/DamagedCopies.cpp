/*
 * Moves a damaged file out of the way under a numbered name and keeps the number of such copies
 * bounded. With the directory locked, setAsideDamaged() lists the existing copies, removes the
 * oldest to make room and renames the file. Failures come back as an empty result or a log line,
 * not as file system exceptions.
 */
#include "core/DamagedCopies.h"

#include "engine/DirectoryLock.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kMark = ".damaged-";

// The numbers N of the "NAME.damaged-N" copies in `directory`, oldest first.
std::vector<std::uint64_t> copyNumbers(const fs::path& directory, const std::string& name) {
    const std::string prefix = name + kMark;
    std::vector<std::uint64_t> numbers;
    std::error_code error;
    // An error ends the listing early instead of throwing; a directory that cannot be opened gives
    // no numbers.
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        std::uint64_t n = 0;
        const char* first = entry.data() + prefix.size();
        const char* last = entry.data() + entry.size();
        // The whole ending must be a number: a name ending in "3a" is not counted and so never
        // removed.
        if (const auto [ptr, ec] = std::from_chars(first, last, n);
            ec == std::errc() && ptr == last) {
            numbers.push_back(n);
        }
    }
    // Sorted as numbers, so 10 comes after 9; a directory is listed in no set order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

std::optional<std::string> setAsideDamaged(const std::string& path) {
    const fs::path file(path);
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Held until the function returns, so the number chosen below is still free at the rename.
    const auto lock = engine::DirectoryLock::take(directory.string());
    if (!lock) {
        return std::nullopt;
    }
    const std::string name = file.filename().string();
    std::vector<std::uint64_t> numbers = copyNumbers(directory, name);
    const std::uint64_t next = numbers.empty() ? 1 : numbers.back() + 1;
    // Leaves room for the new copy: with 5 copies there 1 is removed, with 7 there are 3, and 4
    // remain either way.
    const std::size_t removable =
        numbers.size() >= kKeptDamagedCopies ? numbers.size() - kKeptDamagedCopies + 1 : 0;
    for (std::size_t i = 0; i < removable; ++i) {
        const std::string old = path + kMark + std::to_string(numbers[i]);
        std::error_code error;
        // An old copy that is already gone gives false without an error. A real error is only
        // logged, as it need not stop the rename.
        if (!fs::remove(old, error) && error) {
            engine::Log::write("cannot remove the old copy " + old + ": " + error.message());
        }
    }
    const std::string copy = path + kMark + std::to_string(next);
    std::error_code error;
    fs::rename(path, copy, error);
    if (error) {
        return std::nullopt;
    }
    return copy;
}

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The debug log: short plain lines, kept for tests and passed to an optional sink. Any
/// thread may write it; the kept lines are read where no other thread writes meanwhile.
class Log {
  public:
    /// Appends one line (without its newline).
    static void write(std::string_view line);
    /// Every line written since the last clear.
    static const std::vector<std::string>& lines();
    /// Forgets the kept lines.
    static void clear();
    /// Called with every line as it is written (the script runner prints them).
    static void setSink(std::function<void(std::string_view)> sink);
    /// Whether some kept line equals `line`.
    static bool contains(std::string_view line);
};

} // namespace engine

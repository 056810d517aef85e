#pragma once

#include <cstddef>
#include <optional>
#include <string>

/// How many set-aside copies of one damaged file are kept for the player: the newest.
constexpr std::size_t kKeptDamagedCopies = 5;

/// Renames a damaged file to "PATH.damaged-N", N one past the newest copy there, after
/// removing the oldest copies beyond kKeptDamagedCopies; gives the new name, or none when the
/// file cannot be renamed. Runs under the directory's lock, as other copies of the game may
/// set a file aside at the same time.
std::optional<std::string> setAsideDamaged(const std::string& path);

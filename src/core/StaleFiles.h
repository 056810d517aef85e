#pragma once

#include <string>

/// Removes the temporary files that killed saves of `path` left behind, logging each one
/// (a save by another copy of the game that is under way is waited for).
void removeStaleSaves(const std::string& path);

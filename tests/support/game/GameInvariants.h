#pragma once

#include <string>

/// Checks what must hold at every moment of a game: the deck is a permutation of the mode's
/// areas, `success` is true exactly for the placed areas, every name label is empty or
/// its area's name in `gameMode`, at most one piece is unplaced and no routine outlives its
/// object. Returns what is wrong, or empty.
std::string checkGameInvariants(int gameMode);

/// Bytes the program holds on the heap now.
std::size_t heapBytesInUse();

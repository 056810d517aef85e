#pragma once

/// Gives the pages of freed blocks back to the system. glibc keeps them for later blocks
/// otherwise, and the heap stays at its high-water mark: a board's first frames (its vertices
/// uploaded, its texture made) free megabytes that a resting game never asks for again.
/// Takes a tenth of a millisecond when there is nothing to give back; call at rest.
void returnFreedMemory();

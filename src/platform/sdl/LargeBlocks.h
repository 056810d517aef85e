#pragma once

/// Makes the C library give every block of 1 MiB or more a memory mapping of its own, which
/// goes back to the system when the block is freed. glibc otherwise raises that threshold to
/// the largest block freed so far and serves later large blocks from the heap: Mesa's
/// software renderer allocates the window's buffers anew at every window size, and among the
/// game's own allocations the freed buffers stay in the heap, hundreds of megabytes after a
/// few hundred sizes. Call before the window is made.
void keepLargeBlocksMapped();

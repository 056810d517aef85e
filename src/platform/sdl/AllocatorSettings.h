#pragma once

/// Sets the C library's allocator up for a program drawing through Mesa's software renderer.
/// Call before the window is made, while the program has one thread.
/// - Every block of 1 MiB or more gets a memory mapping of its own, which goes back to the
///   system when the block is freed. glibc otherwise raises that threshold to the largest
///   block freed so far and serves later large blocks from the heap: the renderer allocates
///   the window's buffers anew at every window size, and among the game's own allocations
///   the freed buffers stay in the heap, hundreds of megabytes after a few hundred sizes.
/// - All threads share one arena. glibc otherwise gives each of the renderer's threads
///   (one a core) an arena of its own, each holding on to what it freed; they allocate too
///   seldom for a shared one to slow a frame.
void setUpAllocator();

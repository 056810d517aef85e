#pragma once

// The standard library of some toolchains still ships coroutines under std::experimental;
// this is the one place that knows.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace engine::coro
#endif

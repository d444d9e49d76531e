#pragma once

// The coroutine library types under one name: the standard header where the library has
// it, the older <experimental/coroutine> where it predates that (libc++ 13, in emscripten).
#if __has_include(<coroutine>)
#include <coroutine>
namespace brimble::engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace brimble::engine::coro
#else
#include <experimental/coroutine>
namespace brimble::engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace brimble::engine::coro
#endif

#pragma once
// The standard library's coroutine types under one name: <coroutine> where the library has it,
// else the <experimental/coroutine> that older libc++ versions (such as emscripten's) ship.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

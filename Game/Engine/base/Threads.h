// The threads that the game starts. Each gets a stack of its own for signal handlers, so that a crash handler still
// runs, and reports, when the thread's usual stack overflows; that stack goes with the thread.
#pragma once

#include <functional>
#include <future>
#include <utility>

namespace engine
{
// Gives the calling thread a stack for signal handlers, unless it has one already.
void giveThreadASignalStack();

// A detached thread that runs the body. Like std::thread, throws std::system_error when no thread can be had.
void startThread(std::function<void()> body);

// std::async with the policy async | deferred: the function runs on a thread of its own, if one can be had.
template <class Function>
auto startAsync(Function function) -> std::future<decltype(function())>
{
    return std::async(std::launch::async | std::launch::deferred, [function = std::move(function)]() mutable {
        giveThreadASignalStack();
        return function();
    });
}
} // namespace engine

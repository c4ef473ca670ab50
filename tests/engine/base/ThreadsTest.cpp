/*
 * Checks that threads started through the engine have an alternate stack for signal handlers, and
 * that asking for one again does not replace it.
 */
#include "Engine/base/Threads.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <thread>

namespace
{
bool hasASignalStack()
{
    stack_t stack = {};
    // With a null first argument sigaltstack changes nothing and only reports; SS_DISABLE marks a
    // thread that has no such stack.
    return sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) == 0 && stack.ss_size > 0;
}

TEST(Threads, EachThreadThatTheGameStartsHasAStackForSignalHandlers)
{
    std::promise<bool> started;
    std::future<bool> startedHasOne = started.get_future();
    engine::startThread([&started] { started.set_value(hasASignalStack()); });
    EXPECT_TRUE(startedHasOne.get());
    EXPECT_TRUE(engine::startAsync(hasASignalStack).get());

    // A second call keeps the stack that the thread has.
    std::thread([] {
        engine::giveThreadASignalStack();
        stack_t first = {};
        sigaltstack(nullptr, &first);
        engine::giveThreadASignalStack();
        stack_t second = {};
        sigaltstack(nullptr, &second);
        EXPECT_EQ(first.ss_sp, second.ss_sp);
    }).join();
}
} // namespace

/*
 * Maps memory for a thread's alternate signal stack, registers it, and takes both back when the
 * thread ends. The stack belongs to a thread-local object, built the first time a thread asks for
 * it. Failure is silent: the thread then runs without one.
 */
#include "Engine/base/Threads.h"

#include <csignal>
#include <cstddef>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace engine
{
namespace
{
// Enough for a handler that writes a backtrace.
constexpr std::size_t kSignalStackBytes = 128 * 1024;

class SignalStack
{
public:
    SignalStack()
    {
        stack_t current = {};
        // Leaves a stack that is already set; m_memory then stays null and the destructor touches
        // nothing.
        if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0)
            return;
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        // With pages of 4096 bytes, 135,168 bytes are mapped and the stack starts at offset 4096.
        void* memory = mmap(nullptr, page + kSignalStackBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (memory == MAP_FAILED)
            return;
        // The lowest page is left out of reach, so that a handler that overflows this stack faults at once.
        const stack_t stack = {.ss_sp = static_cast<char*>(memory) + page, .ss_flags = 0, .ss_size = kSignalStackBytes};
        if (mprotect(memory, page, PROT_NONE) != 0 || sigaltstack(&stack, nullptr) != 0)
        {
            munmap(memory, page + kSignalStackBytes);
            return;
        }
        m_memory = memory;
        m_bytes = page + kSignalStackBytes;
    }

    ~SignalStack()
    {
        if (!m_memory)
            return;
        const stack_t none = {.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        // Comes before the unmapping, or a signal in between would be handled on memory that is
        // gone.
        sigaltstack(&none, nullptr);
        munmap(m_memory, m_bytes);
    }

    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

private:
    void* m_memory = nullptr;
    std::size_t m_bytes = 0;
};
} // namespace

void giveThreadASignalStack()
{
    thread_local const SignalStack stack;
}

void startThread(std::function<void()> body)
{
    std::thread([body = std::move(body)] {
        giveThreadASignalStack();
        // An exception that leaves the body ends the program through std::terminate.
        body();
    }).detach();
}
} // namespace engine

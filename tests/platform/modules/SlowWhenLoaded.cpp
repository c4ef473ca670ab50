// A library whose constructor holds the loader's lock for seconds and then returns. Before that it makes the main
// thread crash, and waits until that thread's report is held on the loader's lock, as it is when it looks up a symbol.
#include <csignal>
#include <fstream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
constexpr int kHeldMicroseconds = 2'500'000;

// The number of the system call that the thread waits in, or -1 while it runs.
long waitingIn(pid_t thread)
{
    std::ifstream state("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long call = -1;
    state >> call;
    return call;
}

[[gnu::constructor]] void slowWhileLoaded()
{
    const pid_t mainThread = getpid();
    syscall(SYS_tgkill, mainThread, mainThread, SIGILL);
    for (int waited = 0; waitingIn(mainThread) != SYS_futex && waited < 10'000; ++waited)
        usleep(1000);
    usleep(kHeldMicroseconds);
}
} // namespace

// What the test libraries' constructors do first: they make the main thread crash, and wait until that thread's report
// is held on the loader's lock, as it is when it looks up a symbol.
#pragma once

#include <csignal>
#include <fstream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

// The number of the system call that the thread waits in, or -1 while it runs.
inline long waitingIn(pid_t thread)
{
    std::ifstream state("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long call = -1;
    state >> call;
    return call;
}

inline void crashTheMainThreadAndHoldItsReport()
{
    const pid_t mainThread = getpid();
    syscall(SYS_tgkill, mainThread, mainThread, SIGILL);
    for (int waited = 0; waitingIn(mainThread) != SYS_futex && waited < 10'000; ++waited)
        usleep(1000);
}

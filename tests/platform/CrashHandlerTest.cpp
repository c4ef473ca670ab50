#include "platform/CrashHandler.h"

#include "Engine/audio/AudioEngine.h"
#include "Engine/base/Threads.h"
#include "Engine/io/Files.h"
#include "Engine/io/HttpClient.h"
#include "Engine/io/JavaClass.h"
#include "net/CurlClient.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace
{
void crash(const std::string& dumpFolder)
{
    engine::JavaClass::setServices([](const engine::JavaCall& call) {
        std::fprintf(stderr, "%s.%s", call.classPath.c_str(), call.method.c_str());
        return engine::JavaResult();
    });
    CrashHandler::setDumpFolder(dumpFolder);
    CrashHandler::install();
    std::raise(SIGILL);
}

// As when the heap finds itself damaged and aborts while it holds its lock, which the Java call needs.
void crashHoldingWhatJavaNeeds(const std::string& dumpFolder)
{
    static std::mutex needed;
    engine::JavaClass::setServices([](const engine::JavaCall&) {
        const std::lock_guard lock(needed);
        return engine::JavaResult();
    });
    CrashHandler::setDumpFolder(dumpFolder);
    CrashHandler::install();
    needed.lock();
    std::raise(SIGABRT);
}

TEST(CrashHandler, LeavesAReportTellsJavaAndDiesOfTheSignal)
{
    const ScratchFolder folder;
    EXPECT_EXIT(crash(folder.path()), testing::KilledBySignal(SIGILL), "com/Tool.autoSendLog");

    const std::filesystem::directory_iterator report(folder.path());
    ASSERT_NE(report, std::filesystem::directory_iterator());
    EXPECT_THAT(engine::Files::read(report->path()).value_or(""),
                testing::AllOf(testing::StartsWith("Crashed with SIGILL\n"), testing::HasSubstr("platform_tests")));
}

TEST(CrashHandler, DiesOfTheSignalAlsoWhenJavaCannotAnswer)
{
    const ScratchFolder folder;
    EXPECT_EXIT(crashHoldingWhatJavaNeeds(folder.path()), testing::KilledBySignal(SIGABRT), "Crashed with SIGABRT");
}

volatile bool deeper = true;

// Never returns: each call takes a kilobyte more of the stack.
[[gnu::noinline]] int overflowTheStack(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return deeper ? overflowTheStack(depth + 1) + frame[0] : 0;
}

void overflow()
{
    overflowTheStack(0);
}

std::set<pid_t> threads()
{
    std::set<pid_t> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        found.insert(std::stoi(task.path().filename()));
    return found;
}

std::atomic<int> probed = 0;
std::atomic<bool> probedOnItsStack = false;

void onProbe(int)
{
    stack_t stack = {};
    probedOnItsStack = sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_ONSTACK) != 0;
    ++probed;
}

// Whether the thread runs a handler on a stack of its own. A thread that has just started may not have it yet.
bool hasAStackForHandlers(pid_t thread)
{
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        const int before = probed;
        syscall(SYS_tgkill, getpid(), thread, SIGUSR2);
        while (probed == before)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (probedOnItsStack)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void probeWithSignals()
{
    struct sigaction probe = {};
    probe.sa_handler = &onProbe;
    probe.sa_flags = SA_ONSTACK;
    sigaction(SIGUSR2, &probe, nullptr);
}

// As a fault of the transfer would: the signal goes to the HTTP worker, which its first request starts. It goes once
// the worker runs its own code: a thread still starting may hold a lock of the sanitizer's that the Java call needs.
void crashTheHttpWorker()
{
    const std::set<pid_t> before = threads();
    engine::HttpClient::shared().send({.url = ""});
    probeWithSignals();
    for (const pid_t thread : threads())
        if (!before.contains(thread) && hasAStackForHandlers(thread))
            syscall(SYS_tgkill, getpid(), thread, SIGBUS);
}

// What the Java side does when asked to send the log, after it says that it was asked.
std::function<void()> javaDoes = [] {};

// In the child: the handler, then the crash; the main thread then waits for the end. A child that hangs is ended by
// an alarm.
void crashWith(const std::string& dumpFolder, const std::function<void()>& crash)
{
    alarm(20);
    // The handler hands the signal on to what was there before it; a sanitizer's handler would end the process its
    // own way.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, SIG_DFL);
    engine::JavaClass::setServices([](const engine::JavaCall& call) {
        std::fprintf(stderr, "%s.%s\n", call.classPath.c_str(), call.method.c_str());
        javaDoes();
        return engine::JavaResult();
    });
    CrashHandler::setDumpFolder(dumpFolder);
    CrashHandler::install();
    crash();
    std::this_thread::sleep_for(std::chrono::seconds(30));
    std::_Exit(0);
}

TEST(CrashHandler, ACrashOnAnyThreadOfTheGameIsReportedAndEndsTheProcessByItsSignal)
{
    struct Case
    {
        const char* where;
        int signal;
        std::function<void()> crash;
        std::function<void()> java = [] {};
        bool javaIsTold = true;
    };
    const Case cases[] = {
        {"an overflow of the main thread's stack", SIGSEGV, overflow},
        {"a thread that the game starts", SIGFPE, [] { engine::startThread([] { std::raise(SIGFPE); }); }},
        {"the HTTP worker", SIGBUS, crashTheHttpWorker},
        {"an overflow of the stack of a thread that the game starts", SIGSEGV, [] { engine::startThread(overflow); }},
        {"an overflow of the stack of a thread that runs a task", SIGSEGV,
         [] { static std::future<void> task = engine::startAsync(overflow); }},
        {"the Java call, which crashes as well", SIGFPE, [] { std::raise(SIGFPE); }, [] { std::raise(SIGSEGV); }},
        {"the Java call, which overflows its stack", SIGILL, [] { std::raise(SIGILL); }, overflow},
        // The report of the main thread's crash waits for the loader's lock to look up a symbol, and the thread that
        // holds it waits for that report.
        {"a library's constructor while the main thread's report looks up symbols", SIGILL,
         [] { engine::startThread([] { dlopen(BRINDLE_CRASHING_LIBRARY, RTLD_NOW); }); }, [] {},
         /*javaIsTold*/ false},
        // The report waits seconds for the loader's lock, which a library's constructor holds, and a thread that
        // crashes meanwhile waits for the whole of it.
        {"a thread while a library's constructor holds up the main thread's report", SIGILL,
         [] {
             // It runs before the loader is busy: a thread's start may need the loader's lock.
             static std::atomic<bool> running = false;
             engine::startThread([] {
                 running = true;
                 std::this_thread::sleep_for(std::chrono::milliseconds(500));
                 std::raise(SIGSEGV);
             });
             while (!running)
                 std::this_thread::yield();
             engine::startThread([] { dlopen(BRINDLE_SLOW_LIBRARY, RTLD_NOW); });
         }},
    };
    for (const Case& crash : cases)
    {
        SCOPED_TRACE(crash.where);
        const ScratchFolder folder;
        javaDoes = crash.java;
        const std::string heading = std::string("Crashed with SIG") + sigabbrev_np(crash.signal);
        EXPECT_EXIT(crashWith(folder.path(), crash.crash), testing::KilledBySignal(crash.signal),
                    heading + (crash.javaIsTold ? "\n(.|\n)*com/Tool.autoSendLog" : "\n"));

        const std::filesystem::directory_iterator report(folder.path());
        ASSERT_NE(report, std::filesystem::directory_iterator());
        EXPECT_THAT(engine::Files::read(report->path()).value_or(""), testing::StartsWith(heading + "\n"));
    }
}

// In the child: exits with the number of the game's threads that have no stack for the crash handler.
void countThreadsWithoutAStackForTheHandler()
{
    engine::JavaClass::setServices([](const engine::JavaCall&) { return engine::JavaResult(); });
    CrashHandler::install();
    // Each starts its worker at its first request, which needs no transfer here.
    engine::HttpClient::shared().send({.url = ""});
    CurlClient::getInstance()->send({.type = CurlRequest::Type::None});
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    engine::AudioEngine::shared().playEffect("no such sound");

    probeWithSignals();
    const std::set<pid_t> all = threads();
    const auto without = std::ranges::count_if(all, [](pid_t thread) { return !hasAStackForHandlers(thread); });
    std::fprintf(stderr, "%zu threads, %td without a stack\n", all.size(), without);
    std::_Exit(static_cast<int>(without));
}

// The main thread, the two HTTP workers, the one that tells Java and the mixer's.
TEST(CrashHandler, EveryThreadOfTheGameHasAStackForTheHandler)
{
    EXPECT_EXIT(countThreadsWithoutAStackForTheHandler(), testing::ExitedWithCode(0), "5 threads, 0 without");
}
} // namespace

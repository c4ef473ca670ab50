#include "platform/CrashHandler.h"

#include "Engine/base/Clock.h"
#include "Engine/base/Threads.h"
#include "Engine/io/JavaClass.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <pthread.h>
#include <string_view>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace
{
struct FatalSignal
{
    int number;
    std::string_view heading;
    struct sigaction earlierAction = {};
};

constexpr int kMostFrames = 64;
constexpr int kMillisecondsToSendLog = 5000;
// How long a thread that crashed while another reported waits, once the report is done, for the end that it brings.
constexpr int kMillisecondsToEnd = 1000;
// How long such a thread waits for the report's next step. A report may be stuck for good on a lock that the waiting
// thread holds: looking up a frame's symbol needs the loader's, which a thread crashing in a library's constructor has.
constexpr int kMillisecondsForAStep = 1000;
// How long a thread that runs no code of the loader waits: the report cannot be waiting for it, only slowed, say by a
// library's constructor on another thread that holds the loader's lock for seconds. A report stuck for good on
// something else still ends.
constexpr int kMillisecondsForASlowStep = 10'000;

std::array<FatalSignal, 5> fatalSignals = {{{SIGSEGV, "Crashed with SIGSEGV\n"},
                                            {SIGBUS, "Crashed with SIGBUS\n"},
                                            {SIGFPE, "Crashed with SIGFPE\n"},
                                            {SIGILL, "Crashed with SIGILL\n"},
                                            {SIGABRT, "Crashed with SIGABRT\n"}}};

// Both are made beforehand, since the heap may be what broke.
std::string dumpFolder = "/mnt/sdcard/external-sd";
std::string reportPath;

// A call into Java takes memory and locks, which the crashed thread may hold, so no handler makes it: a thread made at
// installing does, when the handler writes a byte to it, and writes one back when the call returns. The handler waits
// for that no longer than the Java side is given to send the log, and the process then dies of its own signal.
struct JavaMessenger
{
    int askRead = -1;
    int askWrite = -1;
    int answerRead = -1;
    int answerWrite = -1;
    // A forked child shares the pipes but not the thread.
    pid_t process = 0;
    std::atomic<pid_t> thread = 0;
} messenger;

// The thread that reports the crash, and its signal. The process is to end by that signal, so a fatal signal on any
// other thread meanwhile, the Java call's among them, waits for that end instead of bringing its own; should the report
// stop moving on, that thread brings the end by the report's signal.
std::atomic<pid_t> reportingThread = 0;
std::atomic<int> reportedSignal = 0;
std::atomic<bool> reported = false;
// On the monotonic clock, when the report's next step is due.
std::atomic<long long> reportStepDue = 0;

// The loader's code, found at installing.
uintptr_t loaderCodeStart = 0;
uintptr_t loaderCodeEnd = 0;

pid_t currentThread()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

long long monotonicMilliseconds()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

void nextStepWithin(int milliseconds)
{
    reportStepDue = monotonicMilliseconds() + milliseconds;
}

void* tellJava(void*)
{
    messenger.thread = currentThread();
    // The Java call may overflow the stack, and is reported as a crash like any other.
    engine::giveThreadASignalStack();
    for (;;)
    {
        char signal = 0;
        const ssize_t got = read(messenger.askRead, &signal, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1)
            return nullptr;
        engine::JavaClass("com/Tool").call("autoSendLog");
        if (write(messenger.answerWrite, &signal, 1) < 0)
            return nullptr;
    }
}

void startMessenger()
{
    int ask[2] = {-1, -1};
    int answer[2] = {-1, -1};
    if (pipe2(ask, O_CLOEXEC) != 0)
        return;
    if (pipe2(answer, O_CLOEXEC) != 0 || fcntl(ask[1], F_SETFL, O_NONBLOCK) != 0 ||
        fcntl(answer[0], F_SETFL, O_NONBLOCK) != 0)
    {
        for (const int end : {ask[0], ask[1], answer[0], answer[1]})
            close(end);
        return;
    }
    messenger.askRead = ask[0];
    messenger.askWrite = ask[1];
    messenger.answerRead = answer[0];
    messenger.answerWrite = answer[1];
    messenger.process = getpid();
    pthread_t thread = {};
    if (pthread_create(&thread, nullptr, &tellJava, nullptr) != 0)
    {
        messenger.askWrite = -1;
        return;
    }
    pthread_detach(thread);
}

// Only write, poll, getpid and the clock: none of them can wait longer than the poll's time.
void askJavaToSendLog(int number)
{
    const char signal = static_cast<char>(number);
    // The messenger cannot answer for its own crash.
    if (messenger.process != getpid() || messenger.thread == currentThread() ||
        write(messenger.askWrite, &signal, 1) != 1)
        return;
    nextStepWithin(kMillisecondsToSendLog + kMillisecondsForAStep);
    pollfd answer = {.fd = messenger.answerRead, .events = POLLIN, .revents = 0};
    poll(&answer, 1, kMillisecondsToSendLog);
}

// A frame at a time, each a step.
void writeBacktrace(int file)
{
    std::array<void*, kMostFrames> frames;
    const int count = backtrace(frames.data(), kMostFrames);
    for (int frame = 0; frame < count; ++frame)
    {
        backtrace_symbols_fd(&frames[frame], 1, file);
        nextStepWithin(kMillisecondsForAStep);
    }
}

// Both headings go first: they still name the signal when a backtrace never ends.
void report(std::string_view heading)
{
    nextStepWithin(kMillisecondsForAStep);
    const bool toLog = write(STDERR_FILENO, heading.data(), heading.size()) > 0;
    const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    const bool toFile = file >= 0 && write(file, heading.data(), heading.size()) > 0;
    if (toLog)
        writeBacktrace(STDERR_FILENO);
    if (toFile)
        writeBacktrace(file);
    if (file >= 0)
        close(file);
}

void restoreEarlierActions()
{
    for (const FatalSignal& fatal : fatalSignals)
        sigaction(fatal.number, &fatal.earlierAction, nullptr);
}

// What is written of the report stays, and its signal ends the process now.
void endByTheReportedSignal()
{
    const int first = reportedSignal;
    restoreEarlierActions();
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, first);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(first);
}

// The loader is the library loaded at the base that the kernel gave the program's interpreter.
int noteLoaderCode(dl_phdr_info* library, size_t, void* loaderBase)
{
    if (library->dlpi_addr != reinterpret_cast<uintptr_t>(loaderBase))
        return 0;
    for (int index = 0; index < library->dlpi_phnum; ++index)
    {
        const ElfW(Phdr)& segment = library->dlpi_phdr[index];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X))
        {
            loaderCodeStart = library->dlpi_addr + segment.p_vaddr;
            loaderCodeEnd = loaderCodeStart + segment.p_memsz;
            return 1;
        }
    }
    return 0;
}

// Whether a frame of this thread, below its handler, runs the loader's code, as when a library's constructor crashed:
// the thread may then hold the loader's lock. Unwinding takes no lock that the loader holds while it runs constructors.
bool runsInTheLoader()
{
    std::array<void*, kMostFrames> frames;
    const int count = backtrace(frames.data(), kMostFrames);
    return std::any_of(frames.begin(), frames.begin() + count, [](void* frame) {
        const auto address = reinterpret_cast<uintptr_t>(frame);
        return address >= loaderCodeStart && address < loaderCodeEnd;
    });
}

// A second fatal signal while the report is being made.
void onSignalDuringReport(pid_t reporter, pid_t self)
{
    // The report itself crashed.
    if (reporter == self)
        return endByTheReportedSignal();
    if (self == messenger.thread)
    {
        // Java will not answer: the reporting thread need not wait for it.
        const char signal = 0;
        const ssize_t written = write(messenger.answerWrite, &signal, 1);
        static_cast<void>(written);
    }
    const long long slack = runsInTheLoader() ? 0 : kMillisecondsForASlowStep - kMillisecondsForAStep;
    const long long waitingSince = monotonicMilliseconds();
    while (!reported &&
           monotonicMilliseconds() < std::max(reportStepDue.load(), waitingSince + kMillisecondsForAStep) + slack)
        poll(nullptr, 0, 1);
    if (!reported)
        return endByTheReportedSignal();
    // The first signal should have ended the process by now. If its earlier action let it live, this thread goes on
    // with the earlier action of its own signal.
    poll(nullptr, 0, kMillisecondsToEnd);
}

void onFatalSignal(int number)
{
    const pid_t self = currentThread();
    pid_t reporter = 0;
    if (!reportingThread.compare_exchange_strong(reporter, self))
        return onSignalDuringReport(reporter, self);
    reportedSignal = number;

    for (const FatalSignal& fatal : fatalSignals)
        if (fatal.number == number)
            report(fatal.heading);
    askJavaToSendLog(number);

    restoreEarlierActions();
    reported = true;
    raise(number);
}
} // namespace

void CrashHandler::setDumpFolder(const std::string& folder)
{
    dumpFolder = folder;
}

void CrashHandler::install()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;

    reportPath =
        dumpFolder + "/crash-" + std::to_string(engine::Clock::wallSeconds()) + '-' + std::to_string(getpid()) + ".txt";

    // The first backtrace loads a library, which must not happen inside the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    if (const unsigned long loaderBase = getauxval(AT_BASE); loaderBase != 0)
        dl_iterate_phdr(&noteLoaderCode, reinterpret_cast<void*>(loaderBase));
    startMessenger();

    // The handler runs on a stack of its own, so that it can report an overflow of the usual one. The threads that
    // the game starts each have one too.
    engine::giveThreadASignalStack();

    struct sigaction action = {};
    action.sa_handler = &onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals)
        sigaction(fatal.number, &action, &fatal.earlierAction);
}

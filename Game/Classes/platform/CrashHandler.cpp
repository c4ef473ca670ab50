#include "platform/CrashHandler.h"

#include "Engine/base/Clock.h"
#include "Engine/io/JavaClass.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <string_view>
#include <sys/stat.h>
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

std::array<FatalSignal, 5> fatalSignals = {{{SIGSEGV, "Crashed with SIGSEGV\n"},
                                            {SIGBUS, "Crashed with SIGBUS\n"},
                                            {SIGFPE, "Crashed with SIGFPE\n"},
                                            {SIGILL, "Crashed with SIGILL\n"},
                                            {SIGABRT, "Crashed with SIGABRT\n"}}};

// Both are made beforehand, since the heap may be what broke.
std::string dumpFolder = "/mnt/sdcard/external-sd";
std::string reportPath;

// The handler runs on a stack of its own, so that it can report an overflow of the usual one.
std::array<char, 128 * 1024> handlerStack;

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
} messenger;

void* tellJava(void*)
{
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
    messenger = {ask[0], ask[1], answer[0], answer[1], getpid()};
    pthread_t thread = {};
    if (pthread_create(&thread, nullptr, &tellJava, nullptr) != 0)
    {
        messenger.askWrite = -1;
        return;
    }
    pthread_detach(thread);
}

// Only write, poll and getpid: none of them can wait longer than the poll's time.
void askJavaToSendLog(int number)
{
    const char signal = static_cast<char>(number);
    if (messenger.process != getpid() || write(messenger.askWrite, &signal, 1) != 1)
        return;
    pollfd answer = {.fd = messenger.answerRead, .events = POLLIN, .revents = 0};
    poll(&answer, 1, kMillisecondsToSendLog);
}

void writeReport(int file, std::string_view heading)
{
    std::array<void*, kMostFrames> frames;
    if (write(file, heading.data(), heading.size()) > 0)
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kMostFrames), file);
}

void report(std::string_view heading)
{
    writeReport(STDERR_FILENO, heading);
    const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;
    writeReport(file, heading);
    close(file);
}

void onFatalSignal(int number)
{
    for (const FatalSignal& fatal : fatalSignals)
    {
        sigaction(fatal.number, &fatal.earlierAction, nullptr);
        if (fatal.number == number)
            report(fatal.heading);
    }

    askJavaToSendLog(number);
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
    startMessenger();

    const stack_t stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = &onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals)
        sigaction(fatal.number, &action, &fatal.earlierAction);
}

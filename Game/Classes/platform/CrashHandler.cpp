#include "platform/CrashHandler.h"

#include "Engine/base/Clock.h"
#include "Engine/io/JavaClass.h"

#include <array>
#include <csignal>
#include <execinfo.h>
#include <fcntl.h>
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
constexpr unsigned kSecondsToSendLog = 5;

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

    // Calling Java is not safe here and may hang; the alarm ends the process if it does.
    alarm(kSecondsToSendLog);
    engine::JavaClass("com/Tool").call("autoSendLog");
    alarm(0);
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

    const stack_t stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = &onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals)
        sigaction(fatal.number, &action, &fatal.earlierAction);
}

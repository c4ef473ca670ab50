#include "Desktop/script/ScriptRunner.h"

#include "Desktop/Host.h"
#include "Desktop/Termination.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Desktop/script/ScriptFile.h"
#include "Engine/base/Clock.h"
#include "Engine/base/Log.h"
#include "standin/base/PortReservation.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace desktop
{
namespace
{
constexpr const char* kFailureShot = "failure.png";
constexpr std::time_t kSecondsToRestart = 5;
constexpr std::chrono::milliseconds kChildPollPause{5};

// What one life of the client leaves to the next, beside its data folder.
struct Legacy
{
    std::time_t wallTime = engine::Clock::kDefaultVirtualStart;
    // The login port, which the cached server list names, is held for all lives; the others are any free ones.
    standin::Ports ports;
    // The stand-in was ordered to kill the process: the life ends there, and the script goes on with the next.
    bool hasDiedAsOrdered = false;
};

// In memory that child processes share, and that lasts until exit.
Legacy& makeSharedLegacy()
{
    void* memory = mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw StartError("out of memory");
    return *new (memory) Legacy;
}

void reportFailure(Host& host, const ScriptLine& line, const ScriptFailure& failure)
{
    std::fflush(stdout);
    engine::logError("%s\n    FAILED: %s\n%s", line.place.c_str(), failure.what(), describeScreen().c_str());
    if (host.saveScreenshot(kFailureShot))
        engine::logError("The screen is in %s", kFailureShot);
}

int runLife(const Options& options, const ScriptFile::Life& lines, Legacy& legacy)
{
    if (options.standIn)
        engine::Clock::useVirtualTime(legacy.wallTime);
    // The life's log begins before the host, so that what the stand-in says of the saved account at its start is in it.
    engine::recordLog();
    Host host(options, legacy.ports);
    if (host.standIn())
    {
        host.standIn()->setLastWords([&legacy] {
            legacy.wallTime = engine::Clock::wallSeconds() + kSecondsToRestart;
            legacy.hasDiedAsOrdered = true;
        });
    }
    Script script(host);
    for (const ScriptLine& line : lines)
    {
        try
        {
            // Beside the client's log, but not in its record, which the script's own conditions read.
            if (options.verbose)
                std::fprintf(stderr, "%s\n", line.place.c_str());
            script.execute(line.command, line.arguments);
        }
        catch (const ScriptFailure& failure)
        {
            reportFailure(host, line, failure);
            return EXIT_FAILURE;
        }
    }
    legacy.wallTime = engine::Clock::wallSeconds() + kSecondsToRestart;
    return EXIT_SUCCESS;
}

// The client is full of singletons, so only a new process can start it afresh.
int runLifeInChild(const Options& options, const ScriptFile::Life& lines, Legacy& legacy)
{
    const pid_t child = fork();
    if (child == 0)
        std::exit(runLife(options, lines, legacy));

    if (child < 0)
        throw StartError("cannot start the client in a process of its own");
    // A signal that asks this process to end asks the life that runs for it.
    int status = 0;
    bool isChildAsked = false;
    for (pid_t ended = 0; ended != child;)
    {
        ended = waitpid(child, &status, WNOHANG);
        if (ended < 0 && errno != EINTR)
            throw StartError("lost the client's process");
        if (terminationAsked() && !std::exchange(isChildAsked, true))
            kill(child, SIGTERM);
        if (ended != child)
            std::this_thread::sleep_for(kChildPollPause);
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && std::exchange(legacy.hasDiedAsOrdered, false))
    {
        engine::log("The client was killed as ordered; the script goes on after the next restart");
        return EXIT_SUCCESS;
    }
    if (WIFSIGNALED(status))
        engine::logError("The client died of signal %d", WTERMSIG(status));
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}
} // namespace

int runScript(const std::string& path, const std::vector<std::string>& commandLine)
{
    const ScriptFile file = ScriptFile::load(path);
    std::vector<std::string> words = file.options;
    words.insert(words.end(), commandLine.begin(), commandLine.end());
    Options options = Options::parse(words);
    engine::setVerboseLogging(options.verbose);

    const TemporaryFolder freshData;
    if (options.dataFolder.empty())
        options.dataFolder = freshData.path();

    // The last life runs here, so that a script without a restart is one process under a debugger.
    Legacy& legacy = makeSharedLegacy();
    const std::optional<standin::PortReservation> reservation =
        options.standIn && file.lives.size() > 1 ? std::make_optional<standin::PortReservation>() : std::nullopt;
    if (reservation)
        legacy.ports = reservation->ports();
    for (auto life = file.lives.begin(); life + 1 != file.lives.end(); ++life)
    {
        if (const int status = runLifeInChild(options, *life, legacy); status != EXIT_SUCCESS)
            return status;
        if (terminationAsked())
            return EXIT_FAILURE;
    }
    return runLife(options, file.lives.back(), legacy);
}
} // namespace desktop

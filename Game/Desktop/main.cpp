/*
 * Chooses between printing the usage, running a script and playing the game, and turns a
 * std::runtime_error that gets this far into a logged line and exit code 2. Signals are caught
 * before anything else starts.
 */
#include "Desktop/Host.h"
#include "Desktop/Termination.h"
#include "Desktop/script/ScriptRunner.h"
#include "Engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kExitCannotStart = 2;

int run(const std::vector<std::string>& words)
{
    desktop::Options options = desktop::Options::parse(words);
    if (options.help)
    {
        std::fputs(desktop::Options::usage(), stdout);
        return EXIT_SUCCESS;
    }
    // The script runner gets the raw words too; the logging and data folder settings below apply
    // only to play.
    if (!options.script.empty())
        return desktop::runScript(options.script, words);

    engine::setVerboseLogging(options.verbose);
    if (options.dataFolder.empty())
        options.dataFolder = desktop::defaultDataFolder();
    desktop::Host(options).play();
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    desktop::catchTerminationSignals();
    try
    {
        return run({argv + 1, argv + argc});
    }
    catch (const std::runtime_error& error)
    {
        engine::logError("brindle-keeps: %s", error.what());
        return kExitCannotStart;
    }
}

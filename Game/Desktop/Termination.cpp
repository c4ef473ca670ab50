#include "Desktop/Termination.h"

#include <csignal>
#include <initializer_list>

namespace desktop
{
namespace
{
volatile std::sig_atomic_t asked = 0;

void onTermination(int)
{
    asked = 1;
}
} // namespace

void catchTerminationSignals()
{
    struct sigaction action = {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    // Waits and reads carry on; the loop looks at the request once per frame.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT})
    {
        // One that the starter ignores, as a shell does for a job in the background, stays ignored.
        struct sigaction earlier = {};
        if (sigaction(number, nullptr, &earlier) == 0 && earlier.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

bool terminationAsked()
{
    return asked != 0;
}
} // namespace desktop

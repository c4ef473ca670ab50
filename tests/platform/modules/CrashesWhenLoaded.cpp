// A library whose constructor crashes while the loader holds its lock, once the main thread's crash report is stuck
// on that lock.
#include "MainThreadHeld.h"

namespace
{
[[gnu::constructor]] void crashWhileLoaded()
{
    crashTheMainThreadAndHoldItsReport();
    std::raise(SIGSEGV);
}
} // namespace

// A library whose constructor holds the loader's lock for seconds and then returns, once the main thread's crash
// report waits on that lock.
#include "MainThreadHeld.h"

namespace
{
constexpr int kHeldMicroseconds = 2'500'000;

[[gnu::constructor]] void slowWhileLoaded()
{
    crashTheMainThreadAndHoldItsReport();
    usleep(kHeldMicroseconds);
}
} // namespace

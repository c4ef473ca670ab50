#include "Desktop/Heap.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLE_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define BRINDLE_ADDRESS_SANITIZER 1
#endif
#ifdef BRINDLE_ADDRESS_SANITIZER
// In the sanitizer's run-time library; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace desktop
{
// The sanitizers keep a heap of their own, which the C library does not see.
std::size_t heapBytesInUse()
{
#ifdef BRINDLE_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}
} // namespace desktop

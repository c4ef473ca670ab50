/*
 * Puts counting functions in front of SDL's allocator. Each request is recorded first and then
 * either passed on to the function that was there before or answered with null when it is over the
 * ceiling. The counters are atomic because SDL may allocate on several threads.
 */
#include "support/SdlAllocations.h"

#include <SDL.h>

#include <atomic>
#include <limits>
#include <mutex>

namespace SdlAllocations
{
namespace
{
std::atomic<std::size_t> largestAsked = 0;
std::atomic<std::size_t> totalAsked = 0;
SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

bool grants(std::size_t bytes)
{
    totalAsked += bytes;
    // Raises the maximum without a lock: a failed exchange reloads `seen`, and the loop ends once
    // another thread has stored a value at least as large.
    std::size_t seen = largestAsked;
    while (bytes > seen && !largestAsked.compare_exchange_weak(seen, bytes))
    {
    }
    return bytes <= kCeiling;
}

void* watchedMalloc(std::size_t bytes)
{
    return grants(bytes) ? sdlMalloc(bytes) : nullptr;
}

void* watchedCalloc(std::size_t count, std::size_t size)
{
    // A product that would wrap round to a small number counts as the largest size instead, and is
    // refused.
    const bool overflows = size != 0 && count > std::numeric_limits<std::size_t>::max() / size;
    return grants(overflows ? std::numeric_limits<std::size_t>::max() : count * size) ? sdlCalloc(count, size)
                                                                                      : nullptr;
}

void* watchedRealloc(void* memory, std::size_t bytes)
{
    // Counts the whole new size, not the growth. On refusal the old block stays valid and still
    // belongs to the caller.
    return grants(bytes) ? sdlRealloc(memory, bytes) : nullptr;
}
} // namespace

void watch()
{
    // A second run would fetch the watched functions as if they were SDL's, and each would then
    // call itself without end.
    static std::once_flag started;
    std::call_once(started, [] {
        SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
        SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, sdlFree);
    });
}

std::size_t largest()
{
    return largestAsked;
}

std::size_t total()
{
    return totalAsked;
}

void reset()
{
    largestAsked = 0;
    totalAsked = 0;
}
} // namespace SdlAllocations

#include "Engine/base/SdlAllocationBound.h"

#include <SDL.h>

#include <limits>
#include <mutex>

namespace engine
{
namespace
{
constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

thread_local std::size_t t_largest = kUnbounded;
thread_local bool t_refused = false;

struct Allocator
{
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

// SDL's own functions, to which every allocation within the bound goes on. As memory allocated before the bound was
// installed is freed by the same functions, it makes no difference which of them made it.
Allocator& original()
{
    static Allocator allocator;
    return allocator;
}

bool allows(std::size_t bytes)
{
    if (bytes <= t_largest)
        return true;
    t_refused = true;
    return false;
}

void* boundedMalloc(std::size_t bytes)
{
    return allows(bytes) ? original().malloc(bytes) : nullptr;
}

void* boundedCalloc(std::size_t count, std::size_t size)
{
    const bool overflows = size != 0 && count > kUnbounded / size;
    return allows(overflows ? kUnbounded : count * size) ? original().calloc(count, size) : nullptr;
}

void* boundedRealloc(void* memory, std::size_t bytes)
{
    return allows(bytes) ? original().realloc(memory, bytes) : nullptr;
}

void install()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        Allocator& sdl = original();
        SDL_GetMemoryFunctions(&sdl.malloc, &sdl.calloc, &sdl.realloc, &sdl.free);
        SDL_SetMemoryFunctions(boundedMalloc, boundedCalloc, boundedRealloc, sdl.free);
    });
}
} // namespace

SdlAllocationBound::SdlAllocationBound(std::size_t largestBytes) : m_outerLargest(t_largest), m_outerRefused(t_refused)
{
    install();
    t_largest = largestBytes < m_outerLargest ? largestBytes : m_outerLargest;
    t_refused = false;
}

SdlAllocationBound::~SdlAllocationBound()
{
    t_largest = m_outerLargest;
    t_refused = m_outerRefused || t_refused;
}

bool SdlAllocationBound::refused() const
{
    return t_refused;
}
} // namespace engine

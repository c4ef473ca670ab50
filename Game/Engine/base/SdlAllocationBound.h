// Decoders size their buffers by what a file's head claims, so a few bytes can ask for gigabytes. While a bound stands
// on a thread, any one allocation larger than it that SDL, its picture and sound loaders and their libraries make
// through SDL on that thread fails as though memory had run out, and the loader gives up cleanly. Other threads are
// not affected. The bound is made on the stack around one load.
#pragma once

#include <cstddef>

namespace engine
{
class SdlAllocationBound
{
public:
    explicit SdlAllocationBound(std::size_t largestBytes);
    ~SdlAllocationBound();
    SdlAllocationBound(const SdlAllocationBound&) = delete;
    SdlAllocationBound& operator=(const SdlAllocationBound&) = delete;

    // Whether an allocation was refused while this bound stood.
    bool refused() const;

private:
    std::size_t m_outerLargest;
    bool m_outerRefused;
};
} // namespace engine

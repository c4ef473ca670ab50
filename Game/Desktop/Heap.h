// How much of the heap the process holds.
#pragma once

#include <cstddef>

namespace desktop
{
// Every block handed out and not yet freed, the big ones that the allocator maps on their own included.
std::size_t heapBytesInUse();
} // namespace desktop

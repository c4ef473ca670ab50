// Watches what SDL and the loaders that allocate through it ask for, and refuses anything over a ceiling, so that a
// test can show that a huge picture or sound was never allocated, and a build that would allocate it fails the test
// instead of the machine. Start it before anything in the process allocates under a bound of the engine's, so that
// the engine's bound, when there is one, sits in front of it.
#pragma once

#include <cstddef>

namespace SdlAllocations
{
constexpr std::size_t kCeiling = 64 * 1024 * 1024;

void watch();
// The largest single allocation asked for since the last reset, granted or not.
std::size_t largest();
// All that was asked for since the last reset, granted or not: a decoder's output, however it was split.
std::size_t total();
void reset();
} // namespace SdlAllocations

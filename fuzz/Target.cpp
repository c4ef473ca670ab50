// One libFuzzer target; FUZZ_ENTRY names its entry point.
#include "Entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FUZZ_ENTRY({reinterpret_cast<const char*>(data), size});
    return 0;
}

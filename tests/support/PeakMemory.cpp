/*
 * Works from the kernel's figures in /proc: the constructor resets the peak and notes the resident
 * size, and growth() subtracts that from the peak reached since.
 */
#include "support/PeakMemory.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace
{
// The file gives kilobytes. A field that is not found counts as 0.
std::size_t statusField(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    std::size_t kilobytes = 0;
    while (status >> name)
    {
        if (name == field && status >> kilobytes)
            return kilobytes * 1024;
    }
    return 0;
}
} // namespace

PeakMemory::PeakMemory()
{
    // Sets the peak back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    m_start = statusField("VmRSS:");
}

std::size_t PeakMemory::growth() const
{
    const std::size_t peak = statusField("VmHWM:");
    // Keeps the unsigned difference from wrapping: a peak below the start gives 0.
    return peak - std::min(m_start, peak);
}

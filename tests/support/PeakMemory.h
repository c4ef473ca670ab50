// The peak of the process's resident memory from the moment it is made, over what was resident then: a test can show
// that something was never allocated whole, or a build that allocates it fails.
#pragma once

#include <cstddef>

class PeakMemory
{
public:
    PeakMemory();
    // In bytes.
    std::size_t growth() const;

private:
    std::size_t m_start = 0;
};

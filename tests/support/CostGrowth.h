// Tests of cost: how much dearer some work gets when its input doubles, measured in the same run. The cost is the CPU
// time of the process, so that other work on a loaded machine counts little, the least of a few runs at each size
// after one that warms up, and work too quick to measure once is repeated until it is not. What a first run pays for
// good (a pool that keeps what it grew to) is for a count of the work to show.
#pragma once

#include <functional>
#include <ostream>

struct CostGrowth
{
    // CPU seconds of one run of the work, at once and at twice the input.
    double once = 0;
    double twice = 0;

    // About 2 for work that passes over its input once, 4 for work that passes over all of it again for each piece, and
    // 1 for work whose cost the input's size should not change.
    double factor() const { return twice / once; }
};

std::ostream& operator<<(std::ostream& out, const CostGrowth& growth);

// The preparation builds the input, at `times` 1 or 2, and returns the work to be measured; it is called anew before
// each run, so that the work may consume what it is given. The last run is at twice, so that the work leaves what the
// larger input makes.
CostGrowth growthWhenDoubled(const std::function<std::function<void()>(int times)>& prepare);

// Writes over more memory than the processor's caches hold. For a preparation whose work walks memory that its input
// spread wide: as the work then finds none of it in the caches at either size, a loaded machine's sharing of them
// weighs on once and twice alike, where the smaller input alone would mostly be found in them.
void evictCaches();

// CPU seconds of one run of the work, measured as above: for work whose cost is told against that of other work.
double cpuSecondsOf(const std::function<std::function<void()>()>& prepare);

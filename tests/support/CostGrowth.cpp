#include "support/CostGrowth.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace
{
// Enough CPU time that the clock's steps and the odd interruption stay small beside it.
constexpr double kMeasurable = 0.03;
constexpr int kMostRepeats = 1 << 12;
constexpr int kRuns = 5;
constexpr double kHighFactor = 2.5;
constexpr int kMoreRoundsWhenHigh = 6;

double processSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Of one run, at each size that the sizes list, with the repeats that make the first of them measurable.
std::vector<double> leastCosts(const std::function<std::function<void()>(int times)>& prepare,
                               const std::vector<int>& sizes)
{
    int repeats = 1;
    const auto cost = [&](int times) {
        double spent = 0;
        for (int repeat = 0; repeat < repeats; ++repeat)
        {
            const std::function<void()> work = prepare(times);
            const double start = processSeconds();
            work();
            spent += processSeconds() - start;
        }
        return spent / repeats;
    };
    // A first run at the largest size, not counted, so that memory that the process takes for the first time is
    // paid for in none.
    cost(sizes.back());
    std::vector<double> least(sizes.size());
    least.front() = cost(sizes.front());
    while (least.front() * repeats < kMeasurable && repeats < kMostRepeats)
    {
        repeats *= 2;
        least.front() = cost(sizes.front());
    }
    for (std::size_t size = 1; size < sizes.size(); ++size)
        least[size] = cost(sizes[size]);
    for (int run = 1; run < kRuns; ++run)
    {
        for (std::size_t size = 0; size < sizes.size(); ++size)
            least[size] = std::min(least[size], cost(sizes[size]));
    }
    return least;
}
} // namespace

std::ostream& operator<<(std::ostream& out, const CostGrowth& growth)
{
    return out << "once " << growth.once * 1e3 << " ms, twice " << growth.twice * 1e3
               << " ms of CPU: " << growth.factor() << " times";
}

CostGrowth growthWhenDoubled(const std::function<std::function<void()>(int times)>& prepare)
{
    std::vector<double> least = leastCosts(prepare, {1, 2});
    // Other work only ever adds to a cost, so a factor well above a single pass's is measured again, keeping the least
    // at each size: a loaded machine then and again takes it past 3, while work that passes over all of its input for
    // each piece stays at 4 however often it is measured. Two more rounds were too few at a load of ten on 15 cores.
    for (int again = 0; again < kMoreRoundsWhenHigh && least[1] > kHighFactor * least[0]; ++again)
    {
        const std::vector<double> more = leastCosts(prepare, {1, 2});
        least = {std::min(least[0], more[0]), std::min(least[1], more[1])};
    }
    return {.once = least[0], .twice = least[1]};
}

void evictCaches()
{
    // Twice the largest last-level cache of the machines that run the tests.
    constexpr std::size_t kBytes = std::size_t{64} << 20;
    constexpr std::size_t kLine = 64;
    static std::vector<unsigned char> memory(kBytes);
    for (std::size_t at = 0; at < memory.size(); at += kLine)
        ++memory[at];
}

double cpuSecondsOf(const std::function<std::function<void()>()>& prepare)
{
    return leastCosts([&prepare](int) { return prepare(); }, {1}).front();
}

// How much the client holds: the live nodes, and the heap in use. Leak journeys note both and compare later.

#include "Desktop/Heap.h"
#include "Desktop/script/Script.h"
#include "Engine/nodes/Node.h"

#include <cstdio>

namespace desktop
{
namespace
{
// Measures live nodes and heap against one remembered note. The command prints the change and then
// replaces the note, while the conditions only compare with it, so several checks can share one
// baseline.
constexpr long long kBytesPerKb = 1024;

struct Figures
{
    long long nodes = 0;
    long long heapKb = 0;
};

Figures measure()
{
    return {engine::Node::liveCount(), static_cast<long long>(heapBytesInUse()) / kBytesPerKb};
}

Figures& noted()
{
    // The first call measures, so a script that never noted anything compares with the moment of
    // its first use.
    static Figures figures = measure();
    return figures;
}

void noteMemory(Script& script, Arguments& arguments)
{
    arguments.expectEnd();
    script.host();
    // A copy, taken before the new measurement: on the very first note this call sets the
    // baseline.
    const Figures before = noted();
    const Figures now = measure();
    std::printf("memory: %lld nodes, %lld KB of heap in use; %+lld nodes and %+lld KB since the last note\n", now.nodes,
                now.heapKb, now.nodes - before.nodes, now.heapKb - before.heapKb);
    std::fflush(stdout);
    noted() = now;
}

// The member pointer picks the figure to compare. The limit is exclusive: growth of 10 fails
// "below 10", and a shrunken figure counts as negative growth.
Finding hasGrownBelow(Arguments& arguments, long long Figures::*figure, const char* unit)
{
    if (!arguments.take("below"))
        throw ScriptFailure("the line lacks \"below\"");
    const long long limit = arguments.integer("a limit");
    const long long growth = measure().*figure - noted().*figure;
    return {growth < limit, std::to_string(growth) + " " + unit + " more than at the last note"};
}

Finding nodesGrown(Script&, Arguments& arguments)
{
    return hasGrownBelow(arguments, &Figures::nodes, "nodes");
}

Finding heapGrown(Script&, Arguments& arguments)
{
    return hasGrownBelow(arguments, &Figures::heapKb, "KB");
}

const ScriptCommand kNote("memory note", noteMemory);
const ScriptCondition kNodesGrown("nodes grown", nodesGrown);
const ScriptCondition kHeapGrown("heap grown", heapGrown);
} // namespace
} // namespace desktop

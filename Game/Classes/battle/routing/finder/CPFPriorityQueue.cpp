/*
 * A binary min-heap in an array, with m_slots recording where each node sits so that Push can find
 * a queued one.
 */
#include "battle/routing/finder/CPFPriorityQueue.h"

namespace
{
constexpr int kNotQueued = -1;
}

CPFPriorityQueue::CPFPriorityQueue(int nodeCount) : m_slots(nodeCount, kNotQueued)
{
    m_heap.reserve(nodeCount);
}

void CPFPriorityQueue::Push(int node, int estimate)
{
    int slot = m_slots[node];
    if (slot == kNotQueued)
    {
        slot = Count();
        m_heap.emplace_back();
    }
    // Parents slide down until the entry fits. It only climbs, so a queued node must not come back
    // with a higher estimate.
    for (; slot > 0 && estimate < m_heap[(slot - 1) / 2].estimate; slot = (slot - 1) / 2)
        place(slot, m_heap[(slot - 1) / 2]);
    place(slot, {node, estimate});
}

int CPFPriorityQueue::Pop()
{
    const int lowest = Peek();
    const Entry moved = m_heap.back();
    m_heap.pop_back();
    m_slots[lowest] = kNotQueued;
    // The popped node was the only entry; placing moved would mark it as queued again.
    if (IsEmpty())
        return lowest;

    int slot = 0;
    for (int child = 1; child < Count(); child = 2 * slot + 1)
    {
        if (child + 1 < Count() && m_heap[child + 1].estimate < m_heap[child].estimate)
            ++child;
        if (moved.estimate <= m_heap[child].estimate)
            break;
        place(slot, m_heap[child]);
        slot = child;
    }
    place(slot, moved);
    return lowest;
}

void CPFPriorityQueue::Clear()
{
    // Resets just the queued nodes, not the whole table.
    for (const Entry& entry : m_heap)
        m_slots[entry.node] = kNotQueued;
    m_heap.clear();
}

void CPFPriorityQueue::place(int slot, const Entry& entry)
{
    m_heap[slot] = entry;
    m_slots[entry.node] = slot;
}

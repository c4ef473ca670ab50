// The open list of CPathFinder: node indices, lowest estimate first. A node that is pushed again moves up.
#pragma once

#include <vector>

class CPFPriorityQueue
{
public:
    explicit CPFPriorityQueue(int nodeCount);

    // Adds the node, or gives a queued one a lower estimate.
    void Push(int node, int estimate);
    int Pop();
    int Peek() const { return m_heap.front().node; }
    int Count() const { return static_cast<int>(m_heap.size()); }
    bool IsEmpty() const { return m_heap.empty(); }
    void Clear();

private:
    struct Entry
    {
        int node;
        int estimate;
    };

    void place(int slot, const Entry& entry);

    std::vector<Entry> m_heap;
    std::vector<int> m_slots; // by node
};

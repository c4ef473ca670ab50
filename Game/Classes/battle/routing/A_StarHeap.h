// The open list of CA_Star: a binary min-heap with fixed room. How it orders equal estimates decides which of two
// equally good routes is taken, and recorded battles depend on that, so a standard heap cannot stand in for it.
#pragma once

#include "battle/routing/RouteResult.h"

#include <array>

namespace nsAStar
{

class A_StarHeap
{
public:
    bool empty() const { return m_size == 0; }
    void clearHeap() { m_size = 0; }

    void addToHeap(int cell, int estimate)
    {
        int hole = ++m_size;
        for (; hole > kRoot && estimate < m_nodes[hole / 2].estimate; hole /= 2)
            m_nodes[hole] = m_nodes[hole / 2];
        m_nodes[hole] = {estimate, cell};
    }

    // Removes the cell with the lowest estimate and returns it.
    int popHeapMinNode()
    {
        const int lowest = m_nodes[kRoot].cell;
        const Node moved = m_nodes[m_size--];
        int hole = kRoot;
        for (int child = 2 * hole; child <= m_size; child = 2 * hole)
        {
            child += child < m_size && m_nodes[child + 1].estimate < m_nodes[child].estimate;
            if (moved.estimate < m_nodes[child].estimate)
                break;
            m_nodes[hole] = m_nodes[child];
            hole = child;
        }
        m_nodes[hole] = moved;
        return lowest;
    }

private:
    struct Node
    {
        int estimate;
        int cell;
    };

    static constexpr int kRoot = 1;

    std::array<Node, kRoot + route_grid::kCellCount> m_nodes{};
    int m_size = 0;
};

} // namespace nsAStar

// A textbook A* with options. Battles do not use it, so it is free to change. Owned by a CAStarAdaptor.
#pragma once

#include "battle/routing/finder/CPFPriorityQueue.h"
#include "battle/routing/finder/IPathFinder.h"

#include <cstdint>

// Searches a grid for a route, with options that stay set from one search to the next. FindPath
// works on the nodes, queue and marks held as members, so one finder cannot run two searches at
// the same time. CheckStraightPath is const and leaves that state alone.
class CPathFinder final : public IPathFinder
{
public:
    // For cells 3 columns and 4 rows apart, the textbook distances of these names are 7, 4 and 5.
    enum class Formula
    {
        Manhattan = 1,
        Chebyshev,
        Euclidean,
    };

    CPathFinder(const ICollisionSet& grid, int width, int height);

    bool FindPath(const CellPos& start, const CellPos& goal, std::vector<CellPos>& path) override;
    bool CheckStraightPath(const CellPos& start, const CellPos& goal, std::vector<CellPos>& path) const override;

    void setFormula(Formula formula) { m_formula = formula; }
    void setDiagonals(bool allowed) { m_diagonals = allowed; }
    void setHeavyDiagonals(bool heavy) { m_heavyDiagonals = heavy; }
    void setHeuristicEstimate(int factor) { m_heuristicEstimate = factor; }
    void setPunishChangeDirection(bool punish) { m_punishChangeDirection = punish; }
    void setReopenCloseNodes(bool reopen) { m_reopenCloseNodes = reopen; }
    void setTieBreaker(bool enabled) { m_tieBreaker = enabled; }
    void setSearchLimit(int closedNodes) { m_searchLimit = closedNodes; }

private:
    struct Node
    {
        int g = 0;
        CellPos parent;
        uint8_t status = 0;
    };

    // Row by row: with a width of 40, cell (3, 2) gives 83. The range is not checked here: (40, 2)
    // would give 120, the index of (0, 3).
    int indexOf(const CellPos& cell) const { return cell.x + m_width * cell.y; }
    // Each search takes up two values: if 3 means open, 4 means closed. A next search that opened
    // with 4 would take old closed nodes for open ones.
    uint8_t closedMark() const { return m_openMark + 1; }
    void beginSearch();
    void open(const CellPos& cell, const CellPos& parent, int g);
    void expand(const CellPos& cell);
    int stepCost(const CellPos& cell, const CellPos& next) const;
    int heuristic(const CellPos& cell) const;
    int distance(int dx, int dy) const;
    void tracePath(std::vector<CellPos>& path) const;

    const ICollisionSet& m_grid;
    int m_width;
    std::vector<Node> m_nodes;
    CPFPriorityQueue m_open;
    uint8_t m_openMark = 0; // new for each search, which spares clearing the nodes
    CellPos m_start;
    CellPos m_goal;

    Formula m_formula = Formula::Manhattan;
    bool m_diagonals = true;
    bool m_heavyDiagonals = false;
    int m_heuristicEstimate = 3;
    bool m_punishChangeDirection = false;
    bool m_reopenCloseNodes = true;
    bool m_tieBreaker = false;
    int m_searchLimit = 2000;
};

// A general path finder over a grid of any size, and the grid as it sees it.
#pragma once

#include "core/CellPos.h"

#include <vector>

class ICollisionSet
{
public:
    // True off the grid too.
    virtual bool isBlock(int x, int y) const = 0;
    // The cost of stepping onto a cell, 1 or more.
    virtual int getGoneValue(int x, int y) const = 0;

protected:
    ~ICollisionSet() = default;
};

class IPathFinder
{
public:
    virtual ~IPathFinder() = default;

    // Both replace `path` by the cells from `start` to `goal`, and leave it empty when they return false.
    virtual bool FindPath(const CellPos& start, const CellPos& goal, std::vector<CellPos>& path) = 0;
    virtual bool CheckStraightPath(const CellPos& start, const CellPos& goal, std::vector<CellPos>& path) const = 0;
};

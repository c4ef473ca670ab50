/*
 * Stores the grid row by row in one array with a margin on each side, and tests rectangles against
 * its bounds before reading or writing them. The search for free ground tries the wanted corner
 * first, then rings of growing radius around it. findSpaceArea sets the window that
 * searchSpaceArea tests against, so it has to run first.
 */
#include "city/CCityMapManager.h"

#include <algorithm>
#include <cstdlib>

namespace
{

int roundDownToEven(int value)
{
    // Clearing the lowest bit rounds down below zero too: 7 gives 6, and -3 gives -4.
    return value & ~1;
}

// How far out the search has to go, on one axis, from a wanted coordinate.
int searchReach(int windowEnd, int wanted)
{
    // This is the distance to the farther end: with a window end of 80, wanted 10 gives 40 + 30 =
    // 70, and wanted 60 gives 40 + 20 = 60.
    return windowEnd / 2 + std::abs(windowEnd / 2 - wanted);
}

// Offers the corners of a diamond around the centre, side by side, until one is taken. Its second side lies on odd
// cells, which the placement rounds down.
template <class Take>
bool offerRing(CellPos centre, int radius, const Take& take)
{
    struct Side
    {
        CellPos start;
        CellPos direction;
        int length;
    };
    // Radius 2 offers the offsets (-2, 0), (-1, -1), (0, 2), (0, -2) and (2, 0). The extra length
    // of the last side adds that final corner, which no other side reaches.
    const Side sides[] = {{{-radius, 0}, {1, 1}, radius},
                          {{1 - radius, -1}, {1, -1}, radius},
                          {{0, radius}, {1, -1}, radius},
                          {{0, -radius}, {1, 1}, radius + 1}};

    for (const auto& [start, direction, length] : sides)
    {
        for (int step = 0; step < length; step += CCityMapManager::kBuildStep)
        {
            if (take(CellPos{centre.x + start.x + direction.x * step, centre.y + start.y + direction.y * step}))
                return true;
        }
    }
    return false;
}

} // namespace

bool CCityMapManager::_fits(int x, int y, int w, int h)
{
    constexpr int kEnd = kGridSize + kMargin;
    // The strict bounds let a size of 0 by 0 test a single cell, as getID does.
    return x >= -kMargin && y >= -kMargin && x < kEnd - w && y < kEnd - h;
}

int CCityMapManager::getID(int x, int y) const
{
    return _fits(x, y, 0, 0) ? m_cells[_indexOf(x, y)] : kFree;
}

bool CCityMapManager::checkAreaID(int id, int x, int y, int w, int h) const
{
    if (!_fits(x, y, w, h))
        return false;
    for (int row = y; row < y + h; ++row)
    {
        for (int column = x; column < x + w; ++column)
        {
            // With a building's own id, the cells it already holds do not stand in its way.
            if (const int held = getID(column, row); held != kFree && held != id)
                return false;
        }
    }
    return true;
}

bool CCityMapManager::setAreaID(int id, int x, int y, int w, int h)
{
    if (!_fits(x, y, w, h))
        return false;
    for (int row = y; row < y + h; ++row)
        std::fill_n(m_cells.begin() + _indexOf(x, row), w, id);
    return true;
}

bool CCityMapManager::setAreaID(int newId, int oldId, int x, int y, int w, int h)
{
    if (!_fits(x, y, w, h))
        return false;
    for (int row = y; row < y + h; ++row)
    {
        const auto first = m_cells.begin() + _indexOf(x, row);
        // A negative width would put the end before the start, which std::replace must not get;
        // std::fill_n above simply writes nothing then.
        std::replace(first, first + std::max(w, 0), oldId, newId);
    }
    return true;
}

bool CCityMapManager::searchSpaceArea(int x, int y, int w, int h) const
{
    if (!m_searchWindow.contains({x, y}))
        return false;
    for (int row = y; row < y + h; row += kBuildStep)
    {
        for (int column = x; column < x + w; column += kBuildStep)
        {
            if (getID(column, row) != kFree)
                return false;
        }
    }
    return true;
}

bool CCityMapManager::findSpaceArea(int x, int y, int w, int h, int& outX, int& outY)
{
    const CellPos end{kBuildCellsEnd - w, kBuildCellsEnd - h};
    // For a width of 4 the end is 82 - 4 = 78, as a corner there ends exactly at kBuildCellsEnd.
    m_searchWindow = {kFirstBuildCell, kFirstBuildCell, end.x - kFirstBuildCell, end.y - kFirstBuildCell};

    const auto take = [&](CellPos corner) {
        if (!searchSpaceArea(corner.x, corner.y, w, h))
            return false;
        outX = corner.x;
        outY = corner.y;
        return true;
    };
    const CellPos wanted{roundDownToEven(x), roundDownToEven(y)};
    if (take(wanted))
        return true;

    const int reach = std::max(searchReach(end.x, wanted.x), searchReach(end.y, wanted.y));
    for (int radius = kBuildStep; radius < reach; radius += kBuildStep)
    {
        if (offerRing(wanted, radius, take))
            return true;
    }
    return false;
}

// Which building stands on each cell of a city. It holds plain numbers: 0 for free ground, else a building's index.
// A rectangle is its corner with the smallest x and y, and its size; one that leaves the grid fits nowhere.
#pragma once

#include "core/CellPos.h"

#include <array>

class CCityMapManager
{
public:
    static constexpr int kFree = 0;
    static constexpr int kReserved = -1; // Never built on.
    // Buildings stand on even cells from the first of these, and end before the second.
    static constexpr int kFirstBuildCell = 2;
    static constexpr int kBuildCellsEnd = 82;
    static constexpr int kBuildStep = 2;

    // kFree outside the grid.
    int getID(int x, int y) const;
    // Whether each cell is free or holds that id.
    bool checkAreaID(int id, int x, int y, int w, int h) const;
    bool setAreaID(int id, int x, int y, int w, int h);
    // Changes only the cells that hold `oldId`.
    bool setAreaID(int newId, int oldId, int x, int y, int w, int h);
    void clear() { m_cells.fill(kFree); }

    // A free corner near (x, y). The outputs are untouched when there is none.
    bool findSpaceArea(int x, int y, int w, int h, int& outX, int& outY);
    // Whether the corner is in the window of the last search, and every second cell from it is free.
    bool searchSpaceArea(int x, int y, int w, int h) const;

private:
    static constexpr int kMargin = 12;
    static constexpr int kSide = kGridSize + 2 * kMargin;

    static bool _fits(int x, int y, int w, int h);
    static int _indexOf(int x, int y) { return (y + kMargin) * kSide + x + kMargin; }

    std::array<int, kSide * kSide> m_cells{};
    Rangle m_searchWindow;
};

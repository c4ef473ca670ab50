// A cell of the city and battle grids, and a rectangle of such cells.
#pragma once

// Cells along each side of a grid.
inline constexpr int kGridSize = 84;

struct CellPos
{
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const CellPos&, const CellPos&) = default;
};

// Where something stands before it has been placed.
inline constexpr CellPos kNoCell{-1, -1};

struct Rangle
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool contains(const CellPos& cell) const
    {
        return cell.x >= x && cell.x < x + w && cell.y >= y && cell.y < y + h;
    }

    friend constexpr bool operator==(const Rangle&, const Rangle&) = default;
};

// A position on the battle grid, as a cell and as a fine position in fractional cells.
#pragma once

#include "battle/BattleMath.h"
#include "core/CellPos.h"

class CCoordinate
{
public:
    CCoordinate() = default;
    CCoordinate(int x, int y) : m_cell{x, y}, m_fineX(static_cast<float>(x)), m_fineY(static_cast<float>(y)) {}
    explicit CCoordinate(const CellPos& cell) : CCoordinate(cell.x, cell.y) {}

    // The cell is the position truncated toward zero.
    CCoordinate(float x, float y) : m_cell{battle_math::toInt(x), battle_math::toInt(y)}, m_fineX(x), m_fineY(y) {}

    // For a walker, whose cell need not be the one that its fine position lies in.
    CCoordinate(const CellPos& cell, float x, float y) : m_cell(cell), m_fineX(x), m_fineY(y) {}

    const CellPos& getCell() const { return m_cell; }
    float getFineX() const { return m_fineX; }
    float getFineY() const { return m_fineY; }

private:
    CellPos m_cell = kNoCell;
    float m_fineX = -1.0f;
    float m_fineY = -1.0f;
};

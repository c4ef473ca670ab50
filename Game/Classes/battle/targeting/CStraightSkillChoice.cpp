/*
 * Lists the cells that a straight skill covers, in a band from the origin towards the target.
 * getDirection snaps the heading to one of eight steps, and that step decides which of three
 * helpers lays the cells. The helpers append to `out` without clearing it or checking the grid,
 * and the origin is put in front at the end.
 */
#include "battle/targeting/CStraightSkillChoice.h"

#include "battle/BattleMath.h"

namespace
{

constexpr int kDirectionCount = 8;
// The order follows the angle in eighths of a turn, because getDirection's result is used as the
// index.
constexpr CellPos kDirections[kDirectionCount] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// The `length` cells that follow `before` in steps of `step`.
void appendRun(const CellPos& before, const CellPos& step, int length, std::deque<CellPos>& out)
{
    for (int i = 1; i <= length; ++i)
        out.push_back({before.x + i * step.x, before.y + i * step.y});
}

void appendBandAlongX(const CellPos& origin, const CellPos& step, int halfWidth, int length, std::deque<CellPos>& out)
{
    for (int y = origin.y - halfWidth; y <= origin.y + halfWidth; ++y)
        appendRun({origin.x, y}, step, length, out);
}

void appendBandAlongY(const CellPos& origin, const CellPos& step, int halfWidth, int length, std::deque<CellPos>& out)
{
    // appendRun begins one step after the cell it is given, hence the extra 1. With the origin at
    // x 5 and a half width of 1, it starts from 4 - 1 = 3 and covers 4, 5 and 6.
    for (int i = 1; i <= length; ++i)
        appendRun({origin.x - halfWidth - 1, origin.y + i * step.y}, {1, 0}, 2 * halfWidth + 1, out);
}

// The side runs start on the origin's row and column, and each pair is a cell shorter than the last.
void appendDiagonalBand(const CellPos& origin, const CellPos& step, int halfWidth, int length, std::deque<CellPos>& out)
{
    // From (0, 0) with step (1, 1), half width 1 and length 3, the side runs are (0, 1) to (2, 3)
    // and (1, 0) to (3, 2), beside the middle (1, 1) to (3, 3).
    for (int k = 0; k < halfWidth; ++k)
    {
        appendRun({origin.x - step.x, origin.y + k * step.y}, step, length - k, out);
        appendRun({origin.x + k * step.x, origin.y - step.y}, step, length - k, out);
    }
    appendRun(origin, step, length, out);
}

} // namespace

void CStraightSkillChoice::getEffectPoints(const CellPos& origin, const CellPos& target, int width, int length,
                                           std::deque<CellPos>& out) const
{
    const CellPos& step = kDirections[getDirection(origin, target)];
    // Halving drops the remainder, so widths 2 and 3 both give a half width of 1.
    if (step.y == 0)
        appendBandAlongX(origin, step, width / 2, length, out);
    else if (step.x == 0)
        appendBandAlongY(origin, step, width / 2, length, out);
    else
        appendDiagonalBand(origin, step, width / 2, length, out);
    out.push_front(origin);
}

int CStraightSkillChoice::getDirection(const CellPos& origin, const CellPos& target)
{
    constexpr float kDirectionsPerHalfTurn = kDirectionCount / 2;
    const float angle = battle_math::heading(target.x - origin.x, target.y - origin.y);
    const float direction = static_cast<float>(angle * kDirectionsPerHalfTurn / battle_math::kPi);
    // A direction of 7.8 becomes 8.3 and then 8, which the remainder brings back to 0.
    return battle_math::toInt(direction + 0.5) % kDirectionCount;
}

// What the raid's and the arena's target choices share: which enemies count, and planning the way to one of them.
#pragma once

#include "battle/targeting/IChoiceStrategy.h"

#include <span>

struct RCalc_Vector;

class CRoutedChoice : public IChoiceStrategy
{
public:
    void getPathToMyTarget(CellPath& out) const override { out = m_path; }
    CToy* getLockTarget() const override { return m_lockTarget; }

protected:
    // A view of the map's shared route buffer, good until the next route is calculated.
    using Route = std::span<const RCalc_Vector>;

    void beginChoice(CToy* host);
    int squaredDistanceTo(const CToy& unit) const;

    // Routes the host to where it can attack `unit`. `goal` stays as it is when the unit offers no such cell, and
    // `weight` when there is no route.
    Route routeToAttack(const CToy& unit, CellPos& goal, int& weight) const;
    // Empty when either cell is blocked.
    Route routeBetween(const CellPos& from, const CellPos& to, int range) const;
    // Locks on to `unit` and returns the way there. An attacker's way ends before the first wall, which becomes the
    // target. Empty when there is no such unit any more.
    Route lockOn(CToy* unit);

    static void append(Route route, CellPath& path);
    void setPathWithoutOwnCell(Route route);
    // Makes the first wall on the path the target, and ends the path on it.
    void filterPath();

    CToy* m_host = nullptr;
    CToy* m_target = nullptr;
    CToy* m_lockTarget = nullptr;
    CellPath m_path;

private:
    Route calculate(const CellPos& from, const CellPos& to, int range, int& weight) const;
};

// Where units enter the battle: the deploy line for the heroes, and the rings around a hero for its troop.
#pragma once

#include "core/CellPos.h"

#include <set>
#include <vector>

class CToy;

// The line of slots on which the attacker's heroes are deployed, one hero to a slot. The raid session owns it.
class CLayChoiceLine
{
public:
    CLayChoiceLine() { init(); }

    // Reads the line and the slot width from the client settings.
    void init();

    // Takes the free slot nearest to the tapped row, or that row's own slot when all those near it are taken.
    CellPos getPushPos(int row);
    void reset() { m_usedSlots.clear(); }

private:
    bool _isFree(int slot) const;
    int _nearestFreeSlot(int slot) const;

    int m_lineX = -1;
    int m_slotWidth = 1;
    std::set<int> m_usedSlots;
};

class ILayChoice
{
public:
    virtual ~ILayChoice() = default;

    // Appends the cells around `host` on which its soldiers may enter.
    virtual bool createLayQueue(const CToy* host, std::vector<CellPos>& out) const = 0;

    // Whether cells outside the deploy rectangle will do.
    virtual void setIngorePosteEnable(bool ignore) = 0;
};

// Square rings, from the inside out.
class CLayChoiceMatrix : public ILayChoice
{
public:
    bool createLayQueue(const CToy* host, std::vector<CellPos>& out) const override;
    void setIngorePosteEnable(bool ignore) override { m_ignoreDeployArea = ignore; }

private:
    bool m_ignoreDeployArea = false;
};

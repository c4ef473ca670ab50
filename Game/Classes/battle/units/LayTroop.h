// Ways for a hero or a trap to release its soldiers into the battle.
#pragma once

#include "core/CellPos.h"

#include <vector>

class CToy;

class ILayTroopWay
{
public:
    virtual ~ILayTroopWay() = default;

    // Releases soldiers from number `released` on, and answers with how many have been released by now.
    virtual unsigned layTroop(CToy* host, unsigned released, float soldiersPerStep,
                              const std::vector<CellPos>& cells) = 0;
};

// Called every step, it keeps to the given pace. Without cells the soldiers enter on the host's own.
class CLayTroopIinterval : public ILayTroopWay
{
public:
    unsigned layTroop(CToy* host, unsigned released, float soldiersPerStep, const std::vector<CellPos>& cells) override;

private:
    unsigned m_nextCell = 1;
    float m_soldiersDue = 0.0f;
};

// Releases the whole troop at once, on nine cells around the host.
class CLayTroopAll : public ILayTroopWay
{
public:
    unsigned layTroop(CToy* host, unsigned released, float soldiersPerStep, const std::vector<CellPos>& cells) override;
};

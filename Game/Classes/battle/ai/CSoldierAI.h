// The AIs of soldiers.
#pragma once

#include "battle/ai/CMobileAI.h"

class CSoldierAI : public CMobileAI
{
public:
    void attack() override;
    void focusToTarget(CToy* unit) override;
};

// Lies still until an enemy provokes it, runs at that enemy once, and dies delivering its attack.
class CSuicideAI final : public CSoldierAI
{
public:
    void doChoice() override;
    void attack() override;
    void onAttackOver() override;
    void onRevengecry(CToy* attacker) override;

private:
    bool m_activated = false;
    bool m_committed = false;
};

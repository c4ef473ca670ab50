// An AI for fights between squads, which takes its targets from its unit's squad and answers no attack. The factory
// does not make it: arena units fight singly, under CHeroAttackAI.
#pragma once

#include "battle/ai/CMobileAI.h"

class CArenaToyAI final : public CMobileAI
{
public:
    void doRun() override;
    void doChoice() override;
    void attack() override { castOrAttack(canCastSKill()); }
    void onActivateChange() override;
    void onUnderAttack(CToy*) override {}
    void onRevengecry(CToy*) override {}

    void toCastSkill() override { m_skillRequested = true; }
    void castSkill(bool requested) override { m_skillRequested = requested; }
    void onSkillCastOver() override;

private:
    void calcuPathToTarget() override;
    bool canCastSKill() const;

    bool m_skillRequested = false;
};

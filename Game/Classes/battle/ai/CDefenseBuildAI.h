// The AI of a tower. The tower tells it who enters and leaves its range, and it shoots at one of them until that unit
// dies or leaves.
#pragma once

#include "battle/ai/CAIBase.h"

#include <map>

class CDefenseBuildAI final : public CAIBase
{
public:
    void doChoice() override {}
    void think() override;
    void doRethink() override;
    void attack() override;

    void onThinkOver() override;
    void onAttackOver() override { changeBehavior(m_coolDown.get()); }
    void onCoolDownOver() override { resumeAfterCoolDown(); }
    void onTargetDead(CToy* dead) override;
    void doAddTarget(CToy* unit) override;
    void doRemoveTarget(CToy* unit) override;

    // The attackers in range, by running id.
    const std::map<int, CToy*>& getEnemyMap() const { return m_enemies; }

private:
    void forget(const CToy& unit);
    bool isPreferred(const CToy* unit) const;
    CToy* getNextTarget() const;

    std::map<int, CToy*> m_enemies;
};

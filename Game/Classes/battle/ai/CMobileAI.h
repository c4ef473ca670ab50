// The combat loop of every unit that walks: think, walk to the target, attack, cool down, and again.
#pragma once

#include "battle/ai/CAIBase.h"

class CMobileAI : public CAIBase
{
public:
    void doRethink() override;
    void onThinkOver() override;
    void onArrived() override;
    void onAttackOver() override { changeBehavior(m_coolDown.get()); }
    void onCoolDownOver() override { resumeAfterCoolDown(); }
    void onTargetDead(CToy* dead) override;
    void onUnderAttack(CToy* attacker) override;
    void onRevengecry(CToy* attacker) override;

    // Gives up the fight and idles.
    void breakOff();
    // As attack(), except that even a skill waits until the target is in range.
    void attackWithDistance();

protected:
    // There is nobody to fight.
    virtual void rest();
    virtual void calcuPathToTarget();

    void move();
    void chaseTarget();
    bool isInAttackDistance() const;
    // Enters an attack or a skill, and has the AI think afterwards if the target is dead already.
    void strikeWith(IBehavior* behavior);
    // Casts if it may, whatever the distance; else attacks, or first walks to the target.
    void castOrAttack(bool mayCast);
    bool hasUsableSkill() const;

    bool isStrikableEnemy(const CToy* unit) const;
    bool isOutOfRevengecryRaidus(const CToy* unit) const;
    // False while the unit is bound to a fighter or a taunt, cannot hit the attacker or has preferred targets left.
    bool isFreeToAnswer(const CToy* attacker) const;
    // Commits to `enemy`. An idle unit attacks at once, and true is returned; a busy one at its next decision.
    bool turnOn(CToy* enemy);
};

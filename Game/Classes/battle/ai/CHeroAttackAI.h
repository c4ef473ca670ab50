// The AI of attacking heroes and of every unit in the arena. It fights like a soldier, but breaks off whatever it is
// doing to cast its skill: in a raid when the player asks, in the arena when its rage is full.
#pragma once

#include "battle/ai/CMobileAI.h"
#include "battle/ai/CTratic.h"

class CHeroAttackAI final : public CMobileAI
{
public:
    void doRun() override;
    void attack() override { castOrAttack(canCastSKill()); }
    void onUnderAttack(CToy* attacker) override;

    void toCastSkill() override { m_skillRequested = true; }
    void castSkill(bool requested) override { m_skillRequested = requested; }
    bool isProcessSkill() const override { return m_skillRequested; }
    void onSkillCastOver() override;

    void setTacticSkill(std::unique_ptr<IBehavior> behavior) override { m_tacticBehavior = std::move(behavior); }
    void toCastTacticSkill() override;
    // Never set: a tactic is cast only when the player asks for it.
    bool canCastTactic() const { return m_castTactic; }

    // The behaviour that an attack now starts: the skill while it may be cast, else the normal attack.
    virtual IBehavior* getNowAttackBehavior() const;

private:
    void doOnSetHost(CToy* host) override;
    void doOnActivateChange() override;
    bool canCastSKill() const;
    void prepareTactic();

    bool m_castTactic = false;
    std::unique_ptr<IBehavior> m_tacticBehavior;
    std::unique_ptr<CTratic> m_tactic;
    bool m_skillRequested = false;
};

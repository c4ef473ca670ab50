// The AI of a hero that defends a city. It patrols round its altar, chases whoever provokes it, calls the heroes near
// it to help, and casts whenever its rage is full.
#pragma once

#include "battle/ai/CMobileAI.h"

class CHeroDefenceAI final : public CMobileAI
{
public:
    void attack() override;
    void idleOver() override { returnHome(); }
    void onSkillCastOver() override { changeBehavior(m_coolDown.get()); }
    void onRevengecry(CToy* attacker) override;
    void onCallOut(CToy* attacker) override;

    void setAltarPos(const CellPos& altar) override { m_altar = altar; }
    CellPos getAltarPos() const override { return m_altar; }

    // A defending hero is never taken as resting at its altar, so a rest always sends it on its round.
    virtual bool isInAltar() const { return false; }
    // The behaviour that an attack now starts: the skill while it may be cast, else the normal attack.
    virtual IBehavior* getNowAttackBehavior() const;

private:
    void doOnActivateChange() override;
    void rest() override;
    bool isCanCastSKill() const;

    void callOut(CToy* attacker);
    void returnHome();
    CellPos getRandomAltarPos() const;

    CellPos m_altar = kNoCell;
};

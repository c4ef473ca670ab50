// The area that a hero's skill leaves on the ground: its buff hurts the enemies inside with the hero's attack.
#pragma once

#include "battle/spells/CMedicinal.h"

class CSkillMedicinal : public CMedicinal
{
public:
    void setAttack(int attack) { m_attack = attack; }

protected:
    void doEffectToToy(CToy& toy) override;

private:
    int m_attack = 0;
};

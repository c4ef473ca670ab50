// The strategy spells that differ from the plain one in whom they reach or in what they do to them.
#pragma once

#include "battle/spells/CMedicinal.h"

// The caster's own units have the buff while they are inside.
class CHealMedicinal : public CMedicinal
{
protected:
    CAMP_TYPE getTargetCamp() const override { return m_camp; }
};

// Own units that are inside at the start, or join the battle there, keep the buff until it runs out by itself.
class CNoDeleteBuffMedicinal final : public CHealMedicinal
{
public:
    void onMove(CToy*, const CellPos&) override {}

protected:
    void onToyJoinArea(CToy& toy) override { doEffectToToy(toy); }
};

// The air raid: a plain spell that ends with a shake and lets its ground effect play out.
class CCombomMedicinal final : public CMedicinal
{
protected:
    void doEndEfffect() override;
};

// Destroys the traps inside and gives the buildings there its buff, for good.
class CKillTrapAndVertigoBuildingMedicinal final : public CMedicinal
{
protected:
    bool isMyTarget(const CToy& toy) const override;
    void doEffectToToy(CToy& toy) override;
    void doRemoveEffectFromToy(CToy&) override {}
};

// Shows the hidden traps inside.
class CSeeTrapMedicinal final : public CMedicinal
{
protected:
    bool isMyTarget(const CToy& toy) const override;
    void doEffectToToy(CToy& toy) override;
    void doRemoveEffectFromToy(CToy&) override {}
};

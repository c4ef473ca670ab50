// The rallying spell: it sends the caster's units in its area against a building near its cell, or else to that cell.
#pragma once

#include "battle/spells/MedicinalKinds.h"

class CForceToGoMedicinal final : public CHealMedicinal
{
protected:
    void onToyLeaveArea(CToy&) override {}
    void doEffectToToy(CToy& toy) override;
    void doRemoveEffectFromToy(CToy& toy) override;

private:
    CToy* _findBuildingToAttack() const;

    // A free cell near the spell's, chosen at random so that the units spread out.
    CellPos getPointInDis(const CToy& toy) const;
};

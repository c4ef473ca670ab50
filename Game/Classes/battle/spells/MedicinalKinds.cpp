/*
 * Supplies the target tests and effects in which three of the spells depart from CMedicinal.
 */
#include "battle/spells/MedicinalKinds.h"

#include "battle/feedback/CDamageShow.h"
#include "battle/units/CToy.h"

void CCombomMedicinal::doEndEfffect()
{
    stopSound();
    CDamageShow::onShakeScreen();
}

bool CKillTrapAndVertigoBuildingMedicinal::isMyTarget(const CToy& toy) const
{
    return !toy.isDead() && (toy.isTrap() || toy.isBuilding());
}

void CKillTrapAndVertigoBuildingMedicinal::doEffectToToy(CToy& toy)
{
    // The damage is the trap's maximum health, so how much it has left plays no part.
    if (toy.isTrap())
        toy.hurtMyself(toy.getMaxHP(ATTR_COUNT::Battle), /*magic*/ true);
    else if (toy.isBuilding())
        CMedicinal::doEffectToToy(toy);
}

bool CSeeTrapMedicinal::isMyTarget(const CToy& toy) const
{
    return !toy.isDead() && toy.isTrap();
}

void CSeeTrapMedicinal::doEffectToToy(CToy& toy)
{
    IModel* model = toy.getModel();
    // A trap that already shows is skipped, so that reaching it again does not restart its
    // animation.
    if (!toy.isTrap() || toy.isVisible() || !model || model->isVisible())
        return;
    model->setVisible(true);
    model->changeFace("idle2", IModel::kKeepDirection);
}

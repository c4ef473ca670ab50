/*
 * Picks the class for a spell kind and fills in the values common to all kinds. The spell is not
 * ready to run yet: its cell, table rows and world are left for the caller to set before onEnter.
 */
#include "battle/spells/CMedicinalFactory.h"

#include "battle/spells/CForceToGoMedicinal.h"
#include "battle/spells/MedicinalKinds.h"

namespace
{
std::unique_ptr<IMedicinal> makeSpell(MedicinalKind kind)
{
    switch (kind)
    {
    case MedicinalKind::EnemyBuff:
        return std::make_unique<CMedicinal>();
    case MedicinalKind::OwnBuff:
        return std::make_unique<CHealMedicinal>();
    case MedicinalKind::LastingOwnBuff:
        return std::make_unique<CNoDeleteBuffMedicinal>();
    case MedicinalKind::AirRaid:
        return std::make_unique<CCombomMedicinal>();
    case MedicinalKind::ForceToGo:
        return std::make_unique<CForceToGoMedicinal>();
    case MedicinalKind::KillTraps:
        return std::make_unique<CKillTrapAndVertigoBuildingMedicinal>();
    case MedicinalKind::SeeTraps:
        return std::make_unique<CSeeTrapMedicinal>();
    }
    // The kind may be a number cast from the table, so a value outside the enum, such as 9, gets
    // past the switch and ends here. createMedicinal passes the null on.
    return nullptr;
}
} // namespace

std::unique_ptr<IMedicinal> CMedicinalFactory::createMedicinal(MedicinalKind kind, int buffId, int radius, int lastTime,
                                                               CAMP_TYPE camp, TOY_CLASS_FOR_AI targetType) const
{
    std::unique_ptr<IMedicinal> spell = makeSpell(kind);
    if (!spell)
        return nullptr;
    spell->setCamp(camp);
    spell->setBuffId(buffId);
    spell->setRadius(radius);
    spell->setLastTime(lastTime);
    spell->setTargetTpye(targetType);
    return spell;
}

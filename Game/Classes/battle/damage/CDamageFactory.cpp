/*
 * Builds damages in two steps: makeHit fills a fresh object from the two units and, if given, the
 * skill level, then a small helper adds what that one kind needs. The public methods check the
 * pointers that each kind depends on, so the helpers run without checks of their own. A
 * combination calls creatDamage once per type and owns the results.
 */
#include "battle/damage/CDamageFactory.h"

#include "battle/damage/CAreaDamage.h"
#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "data/battle/CSkillConfingMgr.h"

namespace
{
template <class Damage>
std::unique_ptr<Damage> makeHit(CToy* owner, CToy* wound, const skillLvConfing* level)
{
    auto damage = std::make_unique<Damage>();
    // The plain fill comes first, so wherever both fills set the same parameter the skill's value
    // stands.
    damage->autoCreateNormalDamageParam(owner, wound);
    if (level)
        damage->autoCreateSkillDamageParam(owner, wound, level);
    return damage;
}

std::unique_ptr<CDamage> creatArea(CToy* owner, CToy* wound, const skillLvConfing* level)
{
    auto damage = makeHit<CAreaDamage>(owner, wound, level);
    damage->autoSpecialDamageParam(owner, wound);
    return damage;
}

std::unique_ptr<CDamage> creatBuff(CToy* owner, CToy* wound, const skillLvConfing* level, int buffId)
{
    auto damage = makeHit<CBuffDamage>(owner, wound, level);
    damage->setBuffId(buffId);
    return damage;
}

// Takes the level by reference because it reads the limit from it; the caller has ruled out null.
std::unique_ptr<CDamage> creatLimit(CToy* owner, CToy* wound, const skillLvConfing& level)
{
    auto damage = makeHit<CHpLimitDamage>(owner, wound, &level);
    damage->setLimit(level.commonDamagePercent);
    return damage;
}
} // namespace

std::unique_ptr<CDamage> CDamageFactory::creatDamage(DamageTpye type, CToy* owner, CToy* wound,
                                                     const skillLvConfing* level) const
{
    // A value outside the four enumerators, such as 4, matches no case and gives null.
    switch (type)
    {
    case DamageTpye::Normal:
        return owner ? makeHit<CDamage>(owner, wound, level) : nullptr;
    case DamageTpye::Area:
        return owner ? creatArea(owner, wound, level) : nullptr;
    case DamageTpye::Buff:
        return level ? creatBuff(owner, wound, level, level->buffTypeId) : nullptr;
    case DamageTpye::HpLimit:
        return level ? creatLimit(owner, wound, *level) : nullptr;
    }
    return nullptr;
}

std::unique_ptr<CDamage> CDamageFactory::creatBuffDamage(CToy* owner, CToy* wound, int buffId) const
{
    // Without a level the skill fill is skipped, leaving a plain fill plus the buff id.
    return owner && wound ? creatBuff(owner, wound, /*level*/ nullptr, buffId) : nullptr;
}

std::unique_ptr<CDamage> CDamageFactory::creatCombomDamge(CToy* owner, CToy* wound, const skillLvConfing* level,
                                                          const std::vector<DamageTpye>& types) const
{
    if (types.empty())
        return nullptr;
    auto combo = std::make_unique<CComboDamage>();
    // This silences only the combination itself; the children keep their own flags, which start as
    // true.
    combo->setEvent(false);
    combo->setRageEffect(false);
    for (const DamageTpye type : types)
        combo->addChildDamage(creatDamage(type, owner, wound, level));
    return combo;
}

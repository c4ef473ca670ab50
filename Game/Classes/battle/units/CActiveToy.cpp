/*
 * Answers for a soldier's stats, looks and sounds out of two table rows, one for its type and one
 * for its level. init() finds both rows and has to run first, since until then the getters return
 * their fallbacks. The combat getters take a base number from a row and pass it through the
 * inherited helpers, which work in the extra attributes according to the count argument. Nothing
 * is cached here, so each call reads the row again.
 */
#include "battle/units/CActiveToy.h"

#include "battle/units/CBattleToyFactory.h"
#include "core/SSAutoProduct.h"
#include "data/TableLookup.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/settings/CGlobalConfig.h"

namespace
{
// Constructed at static initialisation, this puts the class in the registry, so the factory can
// make a soldier from its id without naming the class.
const SSAutoProduct<int, CToy>::Registration<CActiveToy> registration(kSoldierClassId);
}

// The last two numbers, quality and star for a hero, are ignored. An unknown type or level returns
// false, yet the camp is still set and onInformation() still runs.
bool CActiveToy::init(int typeId, int level, CAMP_TYPE camp, int, int)
{
    // The level row is looked up through the type row, so m_config is null whenever m_kind is.
    m_kind = SoldierConfigManager::singleton()->GetConfig(typeId);
    m_config = m_kind ? m_kind->GetConfigByLV(level) : nullptr;
    // A passivity of 0 means that the level has no passive skill.
    if (m_config && m_config->passivity != 0)
        addPassiveSkill(m_config->passivity);
    setCamp(camp);
    onInformation();
    return m_config != nullptr;
}

void CActiveToy::onEnterScence()
{
    // Only a defending soldier registers its cells, and it does so before the common entry code
    // runs.
    if (getCamp() == CAMP_TYPE::Defender)
        doRegRangleCells();
    CToy::onEnterScence();
}

int CActiveToy::getTypeID() const
{
    return fieldOrZero(m_kind, &SoldierConfig::id);
}

int CActiveToy::getLevel() const
{
    return fieldOrZero(m_config, &SoldierConfigLV::lv);
}

// Health, attack and defence come from the level row, so they can grow with the level. Cooldown,
// speed and range come from the type row and are the same at each level before extras.
int CActiveToy::getMaxHP(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &SoldierConfigLV::hp), ExtraAttr::MaxHp, count);
}

int CActiveToy::getDamage(ATTR_COUNT count) const
{
    return damageFrom(fieldOrZero(m_config, &SoldierConfigLV::attack), count);
}

int CActiveToy::getDefendValueForDamage(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &SoldierConfigLV::defense), ExtraAttr::Defence, count);
}

int CActiveToy::getCoolDownTime_ms(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_kind, &SoldierConfig::cd), ExtraAttr::CoolDown, count);
}

int CActiveToy::getChantTime_ms() const
{
    return fieldOrZero(m_kind, &SoldierConfig::singTime);
}

float CActiveToy::getSpeed(ATTR_COUNT count) const
{
    return speedFrom(static_cast<float>(fieldOrZero(m_kind, &SoldierConfig::moveSpeed)), count);
}

int CActiveToy::getAttackRange(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_kind, &SoldierConfig::range), ExtraAttr::AttackRange, count);
}

// Without a row this gives kNoType, not the 0 that fieldOrZero() would give.
int CActiveToy::getAttackType() const
{
    return m_kind ? m_kind->attackType : kNoType;
}

int CActiveToy::getDefendType() const
{
    return m_kind ? m_kind->defenseType : kNoType;
}

// The flag is ignored, as a soldier has one projectile speed for whatever it fires.
int CActiveToy::doGetProjectileSpeed(bool) const
{
    return m_kind ? m_kind->projectileSpeed : kNoProjectile;
}

TOY_CLASS_TYPE CActiveToy::doGetPreferTarget() const
{
    return preferTargetFrom(fieldOrZero(m_kind, &SoldierConfig::attackFavorite));
}

// The table number is cast straight to the enum, so the moveType column must use the numbering of
// ALTITUDE_TYPE.
ALTITUDE_TYPE CActiveToy::doGetAltitude() const
{
    return m_kind ? static_cast<ALTITUDE_TYPE>(m_kind->moveType) : ALTITUDE_TYPE::All;
}

ALTITUDE_TYPE CActiveToy::doGetTargetAltudeType() const
{
    return m_kind ? static_cast<ALTITUDE_TYPE>(m_kind->attackTarget) : ALTITUDE_TYPE::All;
}

// The radius is a global setting shared by soldiers of each type and level.
int CActiveToy::getPatrolRaidus() const
{
    return CGlobalConfig::singleton()->getSoldierPatrol();
}

// The model is chosen by level, the icons by type. The text belongs to the table row, so the
// caller must not free it. A null makes createModel() skip the model's initialisation.
const char* CActiveToy::getModelFile() const
{
    return m_config ? m_config->modelFile.c_str() : nullptr;
}

const char* CActiveToy::getIconFileR() const
{
    return m_kind ? m_kind->iconFileR.c_str() : nullptr;
}

const char* CActiveToy::getIconFileS() const
{
    return m_kind ? m_kind->iconFileS.c_str() : nullptr;
}

int CActiveToy::getProjectileTitle() const
{
    return fieldOrZero(m_kind, &SoldierConfig::projectile);
}

int CActiveToy::getHitEffect() const
{
    return fieldOrZero(m_kind, &SoldierConfig::hitEffect);
}

int CActiveToy::getGroundEffect() const
{
    return fieldOrZero(m_kind, &SoldierConfig::groundEffect);
}

int CActiveToy::getDeadEffect() const
{
    return fieldOrZero(m_kind, &SoldierConfig::deadEffect);
}

int CActiveToy::getAttackSound() const
{
    return fieldOrZero(m_kind, &SoldierConfig::attackSound);
}

int CActiveToy::getHitSound() const
{
    return fieldOrZero(m_kind, &SoldierConfig::hitSound);
}

int CActiveToy::getDeadSound() const
{
    return fieldOrZero(m_kind, &SoldierConfig::deathSound);
}

int CActiveToy::getBirthSound() const
{
    return fieldOrZero(m_kind, &SoldierConfig::birthSound);
}

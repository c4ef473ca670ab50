/*
 * Drives a cast from its chant to its end. Depending on the skill's attackBeforeChart, the firing
 * happens in onEnter or, once the chant is over, in run; run then tells the AI. A firing calls
 * changeTarget and castSkillDamage, which subclasses override, then spends the rage, shows the
 * projectile and turns the host.
 */
#include "battle/behaviours/skills/CSkillBaseBehavior.h"

#include "battle/ai/CAIBase.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

namespace
{
constexpr int kFreeCastRollMax = 100;
}

void CSkillBaseBehavior::onEnter()
{
    if (!m_host)
        return;
    startChant();
    if (m_level)
    {
        toyDoSkill();
        const skillConfing* const skill = m_host->getSkillConifg();
        // The run method tests the same flag the other way round, so a skill does not fire both
        // here and after the chant.
        if (skill && skill->attackBeforeChart)
            reallyAttack();
    }
    changeDirection();
}

void CSkillBaseBehavior::run()
{
    if (!isChantOver())
        return;
    const skillConfing* const skill = m_host->getSkillConifg();
    if (skill && !skill->attackBeforeChart)
        reallyAttack();
    ai().onSkillCastOver();
}

int CSkillBaseBehavior::castSkillDamage()
{
    return castSkill(doCreateDamage(), *m_target);
}

std::unique_ptr<CDamage> CSkillBaseBehavior::doCreateDamage()
{
    return nullptr;
}

void CSkillBaseBehavior::startChant()
{
    restartTimer();
    // Without a level the earlier chant time stays, which is 0 at first.
    if (m_level)
        m_chantTime = static_cast<int16_t>(m_level->chantTime);
}

int CSkillBaseBehavior::castSkill(std::unique_ptr<CDamage> damage, CToy& victim)
{
    // The null check has to come first, as the filling works on a reference.
    if (!damage || !doIniDamage(*damage, victim))
        return kNoFlight;
    return hurtTarget(std::move(damage));
}

bool CSkillBaseBehavior::doIniDamage(CDamage& damage, CToy& victim)
{
    if (!damage.autoCreateSkillDamageParam(m_host, &victim, m_level))
        return false;
    doOnInitDamage(damage, victim);
    return true;
}

// Fills the damage but does not send it, so the caller still holds it and can launch it itself.
int CSkillBaseBehavior::skillDamageInit(CDamage& damage, CToy& victim)
{
    return doIniDamage(damage, victim) ? damage.getRemainTime() : kNoFlight;
}

int CSkillBaseBehavior::hurtTarget(std::unique_ptr<CDamage> damage)
{
    if (!damage || !m_host || !m_level)
        return kNoFlight;
    // Read before the move, which leaves the pointer empty.
    const int flightMs = damage->getRemainTime();
    CDamage::getTargetHurt(std::move(damage));
    return flightMs;
}

void CSkillBaseBehavior::toyDoSkill() const
{
    if (m_host)
        m_host->doSkill();
}

int CSkillBaseBehavior::getRage() const
{
    return m_level ? m_level->rage : 0;
}

void CSkillBaseBehavior::createProjectile(CToy* to, int flightMs) const
{
    CDamageShow::createProjectile(m_host, to, flightMs, m_host->getSkillProjectile(), /*skill*/ true, /*flat*/ false);
}

void CSkillBaseBehavior::changeDirection() const
{
    m_host->doChangeDirection(m_target);
}

// A cast may be free by luck, but never two in a row. The roll is drawn either way.
void CSkillBaseBehavior::decRage()
{
    if (!m_host || !m_level)
        return;
    const bool isLucky = world().getRandomInt(0, kFreeCastRollMax) < m_level->zeroRage;
    // The right side still holds the previous cast's result. With three lucky rolls in a row, the
    // first cast is free, the second is paid and clears the flag, and the third is free again.
    m_lastCastWasFree = isLucky && !m_lastCastWasFree;
    if (!m_lastCastWasFree)
        m_host->updateRage(-getRage(), /*initial*/ false);
}

CAMP_TYPE CSkillBaseBehavior::enemyCamp() const
{
    return CToyManager::getEnemyCamp(m_host->getCamp());
}

std::unique_ptr<CDamage> CSkillBaseBehavior::createBuff() const
{
    return std::make_unique<CBuffDamage>(m_level->buffTypeId);
}

void CSkillBaseBehavior::reallyAttack()
{
    int flightMs = kNoFlight;
    if (canFire())
    {
        // This may replace m_target, so it precedes the damage, the projectile and the turn, which
        // all use the new one.
        changeTarget();
        flightMs = castSkillDamage();
    }
    decRage();
    createProjectile(m_target, flightMs);
    changeDirection();
    m_host->onSkillSuc();
}

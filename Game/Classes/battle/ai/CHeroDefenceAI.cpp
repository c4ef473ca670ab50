/*
 * Sends a hero round the corners of a square about its altar until an attacker draws it into a
 * fight. Without a target, rest leads to returnHome, which idles or walks to a corner, and the
 * arrival there leads back to rest. A hero that turns on its attacker while idling also calls the
 * heroes of its camp nearby.
 */
#include "battle/ai/CHeroDefenceAI.h"

#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "data/settings/CGlobalConfig.h"

namespace
{

constexpr int kRestRollMax = 1000;
// How far beyond its patrol square a hero may still stop for a rest.
constexpr int kRestMargin = 9;

constexpr int kCornerCount = 4;
constexpr CellPos kPatrolCorners[kCornerCount] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

} // namespace

void CHeroDefenceAI::attack()
{
    castOrAttack(isCanCastSKill());
}

IBehavior* CHeroDefenceAI::getNowAttackBehavior() const
{
    return isCanCastSKill() ? m_skill.get() : m_attack.get();
}

bool CHeroDefenceAI::isCanCastSKill() const
{
    return hasUsableSkill() && m_host->isCanCastSkill();
}

void CHeroDefenceAI::rest()
{
    if (isInAltar())
        errorToIdle();
    else
        returnHome();
}

void CHeroDefenceAI::onRevengecry(CToy* attacker)
{
    if (!isFreeToAnswer(attacker) || isIn(BehaviorType::AlwaysWalk))
        return;
    if (turnOn(attacker))
        callOut(attacker);
}

void CHeroDefenceAI::onCallOut(CToy* attacker)
{
    // A hero with a target ignores the call. That includes the caller, should the radius search
    // list it, as its own target is set by then.
    if (m_target || m_lockTarget || !isStrikableEnemy(attacker))
        return;
    m_path.clear();
    commitTo(attacker);
    attack();
}

void CHeroDefenceAI::doOnActivateChange()
{
    // A mirror copy is given the altar of its hero.
    if (!m_host->isMirror())
        m_altar = m_host->getPos();
    if (m_skill)
        m_skill->setSkillLvConfig(m_host->getSkillLvConfig());
}

void CHeroDefenceAI::callOut(CToy* attacker)
{
    const int radius = CGlobalConfig::singleton()->getHeroFightConfig()->callRadius;
    ToyList heroes;
    m_host->getToyManager()->getHeroInRadius(m_host->getPos(), radius, m_host->getCamp(), heroes);
    for (const CToy* const hero : heroes)
    {
        if (CAIBase* const ai = hero->getAI())
            ai->onCallOut(attacker);
    }
}

void CHeroDefenceAI::returnHome()
{
    if (!m_host)
        return;
    // Rolled before the distance test, so one number is drawn however far away the hero is. With a
    // defend number of 300, a roll from 0 to 300 means rest.
    const bool wantsRest =
        m_host->getToyManager()->getRandomInt(0, kRestRollMax) <= CGlobalConfig::singleton()->getDefendNum();
    if (wantsRest && m_host->getDistance(m_altar) <= m_host->getPatrolRaidus() + kRestMargin)
    {
        changeBehavior(m_idle.get());
        return;
    }

    // The hero stays among the old target's enemies, and so thinks again when that unit dies.
    m_target = nullptr;
    setLockTarget(nullptr);
    stopWalk();
    const CellPos corner = getRandomAltarPos();
    if (m_choice)
        m_choice->getPathTo(m_host->getPos(), corner, m_path, /*range*/ 0);
    if (m_path.empty())
        errorToIdle();
    else
        move();
}

CellPos CHeroDefenceAI::getRandomAltarPos() const
{
    // Five outcomes for four corners: recorded battles depend on the range of the roll.
    const CellPos& side = kPatrolCorners[m_host->getToyManager()->getRandomInt(0, kCornerCount) % kCornerCount];
    const int radius = m_host->getPatrolRaidus();
    const CellPos& here = m_host->getPos();
    // With the altar at (20, 20), a radius of 5 and a roll of 2, this is (25, 25). Rolls 0 and 4
    // both give the first corner.
    CellPos corner{m_altar.x + side.x * radius, m_altar.y + side.y * radius};
    if (corner == here)
        corner = {here.x + 1, here.y - 1};
    return CMapManager::checkCellValid(corner) ? corner : here;
}

/*
 * Keeps the rage bar and a ready flag for each hero's skill. Rage grows with battle time through
 * updateRage and is spent by castSkill, which also starts a frame timer; the timer's call to
 * onFrameTimeUp makes the skill ready again. Listeners hear of each of these steps. Call init
 * before reset, because addRage caps at the maximum, which is 0 until then, and the starting rage
 * would be lost.
 */
#include "battle/skills/CRageSKillManger.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/TableLookup.h"
#include "data/settings/CGlobalConfig.h"

#include <algorithm>

namespace
{
constexpr int kNoticePeriodMs = 1000;

const GlobalRage& rules()
{
    return *CGlobalConfig::singleton()->getGlobalRage();
}
} // namespace

void CRageSKillManger::init()
{
    m_maxRage = rules().rangeMaxHand;
}

void CRageSKillManger::reset()
{
    m_rage = 0;
    // Cleared before addRage, since a time of 0 passes the whole-second test and the starting rage
    // is reported at once.
    m_lastUpdateTime = 0;
    m_skills.clear();
    addRage(rules().rageAtkBegin);
}

void CRageSKillManger::addRage(int rage)
{
    m_rage = std::min(m_maxRage, m_rage + rage);
    dispatchRage(/*force*/ false);
}

void CRageSKillManger::decRage(int rage)
{
    m_rage = std::max(0, m_rage - rage);
    dispatchRage(/*force*/ true);
}

void CRageSKillManger::updateRage()
{
    const int now = m_world.getBattleTime();
    // A last time of 0 means that there was no earlier update, so nothing is gained. Later, a
    // rageTime of 2 over 50 ms gives 100.
    const int elapsed = m_lastUpdateTime == 0 ? 0 : now - m_lastUpdateTime;
    m_lastUpdateTime = now;
    addRage(rules().rageTime * elapsed);
}

void CRageSKillManger::dispatchRage(bool force)
{
    // Tests the time of the last update: a gain at 2950 ms goes unreported, and the one at 3000 ms
    // carries the new sum.
    if (force || m_lastUpdateTime % kNoticePeriodMs == 0)
        notifyListeners(&IRageEvent::onRageUpdate, m_rage);
}

void CRageSKillManger::iniSkill(int rageId, int coolDownFrames)
{
    m_skills[rageId] = {coolDownFrames, /*ready*/ true};
    m_frameCalls.addFrameDalay(this, 0, rageId, 0); // Tells the HUD that the skill is ready.
}

CToy* CRageSKillManger::getToyByRageId(int rageId) const
{
    return m_world.getHeroToyByID(rageId);
}

int CRageSKillManger::getToyRage(int rageId) const
{
    const CToy* hero = getToyByRageId(rageId);
    // One more than the bar can hold, so isRageEnough fails for a missing hero even when the bar
    // is full.
    return hero ? hero->getSkillRage() : m_maxRage + 1;
}

SkillReadiness CRageSKillManger::canCastSkill(int rageId) const
{
    const Skill* skill = findRecord(m_skills, rageId);
    if (!skill)
        return SkillReadiness::NoSkill;
    // Tested before the rage, so a skill that lacks both reports CoolingDown.
    if (!skill->ready)
        return SkillReadiness::CoolingDown;
    return isRageEnough(rageId) ? SkillReadiness::Castable : SkillReadiness::RageShort;
}

bool CRageSKillManger::castSkill(int rageId)
{
    CToy* hero = getToyByRageId(rageId);
    if (canCastSkill(rageId) != SkillReadiness::Castable || !hero || !hero->isLiving() || !hero->getAI())
        return false;

    hero->getAI()->toCastSkill();
    Skill& skill = m_skills[rageId];
    // Cleared before the listeners are told, so one that asks canCastSkill from its callback gets
    // CoolingDown. The rage it reads there is still the amount before payment.
    skill.ready = false;
    m_frameCalls.addFrameDalay(this, skill.coolDownFrames, rageId, 0);
    notifyListeners(&IRageEvent::onSkillCastSueecss, rageId, skill.coolDownFrames);
    // The price is read before addSkillCount, so this cast does not count towards its own cost.
    decRage(getToyRage(rageId));
    hero->addSkillCount();
    return true;
}

void CRageSKillManger::onFrameTimeUp(int rageId, int)
{
    // The timer may run out after reset has emptied the map. Indexing with [] would then create a
    // record that is ready.
    if (const auto found = m_skills.find(rageId); found != m_skills.end())
        found->second.ready = true;
    notifyListeners(&IRageEvent::onSkillCoolDownOver, rageId);
}

void CRageSKillManger::onFrameNotice(int rageId, int, int framesLeft)
{
    notifyListeners(&IRageEvent::onCoolDownLeftNotice, rageId, framesLeft);
}

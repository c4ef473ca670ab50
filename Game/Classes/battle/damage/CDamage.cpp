/*
 * Takes one hit from launch to its effect on the victim. An auto-create method or init fills
 * m_param, getTargetHurt hands the object to whoever will hold it, and run counts the flight down
 * on the battle clock. Once triggered, doTriggered works through a fixed sequence of calculation,
 * events, HP loss, rage, threat and display. The steps share m_calDamageValue, which a critical
 * hit multiplies and a dodge clears, so moving a step changes the result.
 */
#include "battle/damage/CDamage.h"

#include "battle/BattleMath.h"
#include "battle/buffs/CBuff.h"
#include "battle/damage/RageGain.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CAttrRestrictionConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/FightRageAddRules.h"
#include "data/settings/CGlobalConfig.h"

namespace
{
constexpr int kFlightTimeScale = 10000; // Projectile speeds are in tenths of a cell per second.
constexpr int kStunBuffId = 1;
constexpr int kStunChanceScale = 1000000;
constexpr int kCriticalFactor = 3;
constexpr int kDrainedRage = 800;
constexpr double kSmallestDenominator = 0.001;

int percentOf(int percent, int value)
{
    return battle_math::toInt(static_cast<float>(percent) / 100.0f * static_cast<float>(value));
}

// How well the owner's kind of attack does against the wounded unit's kind of defence.
float restriction(const CToy* owner, const CToy& wound)
{
    // A hit without an owner has no attack type to look up and stays unscaled.
    if (!owner)
        return 1.0f;
    const int percent =
        CAttrRestrictionConfig::singleton()->getRestricition(owner->getAttackType(), wound.getDefendType());
    return static_cast<float>(percent) / 100.0f;
}
} // namespace

void CDamage::getTargetHurt(std::unique_ptr<CDamage> damage)
{
    // The raw pointer is taken first because the object receives ownership of itself. handOver is
    // virtual, so a blast can go to the world while a plain hit goes to its victim.
    if (CDamage* self = damage.get())
        self->handOver(std::move(damage));
}

void CDamage::handOver(std::unique_ptr<CDamage> self)
{
    // Without a victim nobody takes the damage, and it is destroyed on return.
    if (m_param.wound)
        m_param.wound->addHurt(std::move(self));
}

int CDamage::flightTime(int distance, int projectileSpeed)
{
    // A speed below 1 means no flight at all and also avoids a division by zero. A distance of 5
    // at speed 50 takes 5 * 10000 / 50 = 1000 ms.
    return projectileSpeed < 1 ? 0 : distance * kFlightTimeScale / projectileSpeed;
}

void CDamage::init(const DamageParam* param)
{
    if (param)
    {
        m_param = *param;
        initPrivateParam();
    }
    m_blankOut = false;
}

void CDamage::initPrivateParam()
{
    // The world comes from the owner, or from the victim when there is no owner.
    if (const CToy* toy = m_param.owner ? m_param.owner : m_param.wound)
        m_toyManager = toy->getToyManager();
    // The countdown in run starts from this moment.
    if (m_toyManager)
        m_lastTime = m_toyManager->getBattleTime();
}

bool CDamage::autoCreateNormalDamageParam(CToy* owner, CToy* wound)
{
    if (!owner || !wound)
        return false;
    _aim(*owner, *wound, /*skill*/ false);
    return true;
}

bool CDamage::autoCreateSkillDamageParam(CToy* owner, CToy* wound, const skillLvConfing* level)
{
    if (!owner || !wound || !level)
    {
        m_param.remainTime = -1;
        return false;
    }
    _aim(*owner, *wound, /*skill*/ true);
    m_param.addValue = level->damageValue;
    m_param.ratio = level->commonDamagePercent;
    m_param.numberLimit = static_cast<std::int16_t>(level->damageNumberLimit);
    // Magic hits skip onNormalEvent, so skills cause no critical hit, stun on hit or life steal.
    m_param.magic = true;
    return true;
}

void CDamage::_aim(CToy& owner, CToy& wound, bool skill)
{
    m_param.owner = &owner;
    m_param.wound = &wound;
    // Attack is fixed at launch, while defence is read again on impact in doCalculateDamage.
    m_param.damageValue = owner.getDamage(ATTR_COUNT::Battle);
    m_param.defendValue = wound.getDefendValueForDamage(ATTR_COUNT::Battle);
    m_param.remainTime = flightTime(wound.getDistance(owner.getFocusPoint()), owner.doGetProjectileSpeed(skill));
    // Aiming clears the percentage, so a bonus has to be set afterwards.
    m_param.percent = 0;
    initPrivateParam();
    m_blankOut = false;
}

void CDamage::run()
{
    // Counting down and triggering are separate branches, so a flight that runs out in this call
    // takes effect on the next.
    if (getTriggered())
    {
        doTriggered();
        m_blankOut = true;
    }
    else if (m_toyManager)
    {
        const int now = m_toyManager->getBattleTime();
        m_param.remainTime -= now - m_lastTime;
        m_lastTime = now;
    }
}

// The dodge comes after the normal-hit events, so a dodged hit still stuns and steals life.
// Recorded battles depend on this order of rolls.
void CDamage::doTriggered()
{
    // Life steal, rebound and the HP loss all read the value computed here, so it comes first.
    doCalculateDamage();
    if (m_event)
    {
        onNormalEvent();
        onPassivityEvent();
    }
    hurtTareget();
    if (m_event)
        wounderEvent();
    // Rage follows the HP loss, because the reward for a kill depends on whether the victim is now
    // dead.
    if (m_rageEffect)
        doRange();
    doThreaten();
    // The hook where blasts, chains and combos send out their children.
    onTriggered();
    doEffect();
}

// (A * A * ratio / (A + D) * restriction + addValue) * percent. The server rounds exactly so: single precision, and
// one operation after the other.
void CDamage::doCalculateDamage()
{
    const CToy* wound = m_param.wound;
    if (!wound)
        return;
    m_param.defendValue = wound->getDefendValueForDamage(ATTR_COUNT::Battle);

    int reduction = wound->getExtraAttribute(ExtraAttr::DamageReduction);
    // The reduction that holds for the victim's whole camp adds to the victim's own.
    if (m_toyManager)
        reduction += m_toyManager->getAllBattlePass(wound->getCamp(), ExtraAttr::DamageReduction);

    auto denominator =
        static_cast<float>(m_param.damageValue + m_param.defendFactor * m_param.defendValue + m_param.baseDenominator);
    // A sum near zero or below it is replaced by 1, so the division cannot blow up or flip the
    // sign.
    if (denominator < kSmallestDenominator)
        denominator = 1.0f;

    const auto attack = static_cast<float>(m_param.damageValue);
    // Attack 100, ratio 1 and a denominator of 200 give 50. A restriction of 1.5 makes 75, an
    // addValue of 10 makes 85, and a reduction of 20 with percent 0 leaves 85 * 0.8 = 68. The
    // added value is therefore not scaled by the restriction.
    float value = attack * m_param.ratio;
    value *= attack;
    value /= denominator;
    value *= restriction(m_param.owner, *wound);
    value += static_cast<float>(m_param.addValue);
    value *= static_cast<float>(m_param.percent + 100 - reduction) / 100.0f;
    setCalDamageValue(battle_math::toInt(value));
}

void CDamage::onNormalEvent()
{
    if (!m_param.owner || m_param.magic)
        return;
    onVertigoEvent();
    // The critical hit comes before healOwner, so life steal counts the tripled damage.
    onCrticalEvent();
    onAddBuff();
    healOwner();
    decWounderRage();
}

void CDamage::onVertigoEvent()
{
    const int stun = m_param.owner->getExtraAttribute(ExtraAttr::StunOnHit);
    // One number packs two: 30001500 is a chance of 30 and a stun of 1500 ms. At chance 0 the test
    // below returns before a roll is drawn, which keeps the sequence of rolls intact.
    const int chance = stun / kStunChanceScale;
    // Unlike the other chances, this one also succeeds on a roll that equals it.
    if (chance == 0 || m_param.owner->getRate() > chance)
        return;
    if (auto buff = CBuffFactory::singleton()->create(kStunBuffId, m_param.wound))
    {
        // Replaces the stun time from the buff table instead of adding to it. It must precede
        // addBuff, where onEnter reads the value and the manager sums it.
        buff->updateAttr(ExtraAttr::StunTime, stun % kStunChanceScale);
        m_param.wound->addBuff(std::move(buff), /*master*/ nullptr);
    }
}

void CDamage::onCrticalEvent()
{
    if (m_param.owner->isExtraAttributActive(ExtraAttr::CriticalChance))
        m_calDamageValue *= kCriticalFactor;
}

void CDamage::onAddBuff()
{
    if (!m_param.wound)
        return;
    for (const int buffId : m_param.owner->getAttackBuffLst())
        m_param.wound->addBuff(buffId, /*master*/ nullptr);
}

void CDamage::healOwner()
{
    CToy& owner = *m_param.owner;
    // A dead owner gets neither heal.
    if (owner.isDead())
        return;
    // This heal is a fixed amount, whereas life steal is a share: 20 percent of 300 damage returns
    // 60.
    if (const int heal = owner.getHealSelfHpAtAttck(); heal > 0)
    {
        owner.addHP(heal);
        owner.onHit(heal, /*showText*/ true, /*attacker*/ nullptr);
    }
    if (const int lifeSteal = owner.getExtraAttribute(ExtraAttr::LifeSteal); lifeSteal > 0)
        owner.healMyself(percentOf(lifeSteal, m_calDamageValue));
}

void CDamage::decWounderRage()
{
    if (m_param.owner->isExtraAttributActive(ExtraAttr::DrainRageChance) && m_param.wound)
        m_param.wound->updateRage(-kDrainedRage, /*initial*/ false);
}

bool CDamage::isMiss() const
{
    return m_param.wound && m_param.wound->isExtraAttributActive(ExtraAttr::DodgeChance);
}

void CDamage::onPassivityEvent()
{
    // There is no test for magic here, so skill hits can be dodged as well.
    if (!isMiss())
        return;
    setCalDamageValue(0);
    // Remembered for doEffect, which cannot tell a dodge from a hit of 0 by the value alone.
    m_missed = true;
}

void CDamage::hurtTareget()
{
    if (m_param.wound)
        m_param.wound->addHP(-m_calDamageValue);
}

void CDamage::wounderEvent()
{
    // A dodged hit has the value 0 and ends here, so nothing is thrown back; nor is it when the
    // owner is already dead.
    if (m_calDamageValue <= 0 || !m_param.wound || (m_param.owner && m_param.owner->isDead()))
        return;
    onRebound();
    reboundAllDamage();
}

void CDamage::onRebound()
{
    if (!m_param.owner)
        return;
    const int percent = m_param.wound->getExtraAttribute(ExtraAttr::ReboundPercent);
    m_param.owner->hurtMyself(percentOf(percent, m_calDamageValue), /*magic*/ true);
}

void CDamage::reboundAllDamage()
{
    // The roll is drawn even for a hit without an owner.
    if (m_param.wound->isExtraAttributActive(ExtraAttr::ReboundAllChance) && m_param.owner)
        m_param.owner->hurtMyself(m_calDamageValue, /*magic*/ true);
}

void CDamage::doRange()
{
    // The three steps below use owner and victim without testing them again.
    if (!m_param.owner || !m_param.wound)
        return;
    defendWoundRage();
    attackWoundRage();
    defendOwnerRage();
}

void CDamage::defendWoundRage()
{
    const FightRageAddRules* rules = m_param.wound->getRageRule();
    // An owner on shared rage is left to attackWoundRage, which pays the common pool, so one hit
    // never feeds both.
    if (!rules || m_param.owner->usesSharedRage())
        return;
    if (const auto rage = rageForHit(*rules, m_param.owner->getClass(), m_param.magic))
        m_param.wound->updateRage(*rage, /*initial*/ false);
}

void CDamage::attackWoundRage()
{
    if (!m_toyManager || !m_param.owner->usesSharedRage())
        return;
    const GlobalRage& rules = *CGlobalConfig::singleton()->getGlobalRage();
    if (const auto rage = rageForHit(rules, m_param.owner->getClass(), m_param.magic))
        m_toyManager->addRage(*rage);
}

void CDamage::defendOwnerRage()
{
    CToy& owner = *m_param.owner;
    const FightRageAddRules* rules = owner.getRageRule();
    // Paid for a kill: the victim must be dead by now, and the owner alive with rage of its own.
    if (!rules || owner.usesSharedRage() || owner.isDead() || !m_param.wound->isDead())
        return;
    if (const auto rage = rageForKill(*rules, m_param.wound->getClass()))
        owner.updateRage(*rage, /*initial*/ false);
}

void CDamage::doThreaten()
{
    CToy* owner = m_param.owner;
    if (!owner || !m_param.wound || owner == m_param.wound)
        return;
    // Hits owned by other classes, or by the victim itself, do not provoke it.
    if (owner->getClass() == TOY_CLASS_TYPE::Soldier || owner->getClass() == TOY_CLASS_TYPE::Hero)
        m_param.wound->onUnderAttack(owner);
}

void CDamage::doEffect()
{
    CToy* wound = m_param.wound;
    if (!wound)
        return;
    if (m_calDamageValue != 0)
    {
        if (m_param.owner)
            m_param.owner->doHit(wound, m_param.magic);
        // onHit takes the change in HP, so damage goes in as a negative number; the text is shown
        // for magic hits.
        wound->onHit(-m_calDamageValue, /*showText*/ m_param.magic, m_param.owner);
    }
    if (m_missed)
        wound->onMiss();
}

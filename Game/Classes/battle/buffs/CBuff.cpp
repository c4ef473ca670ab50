/*
 * Turns a row of the buff table into attributes for one unit and acts on them over time. The
 * constructor fixes the values, onEnter stamps the start time and begins the stun and the visual
 * effect, run pays the periodic HP changes, and onExit ends the effect. The manager adds
 * getAttrs() to its sums when the buff enters and subtracts it on removal, so the attributes must
 * stay unchanged in between.
 */
#include "battle/buffs/CBuff.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"
#include "data/battle/CBuffConfig.h"

// The row is held by reference and must outlive the buff; the duration is copied, so it can be
// changed for this buff alone.
CBuff::CBuff(const buffInfo& config, CToy& host) : m_config(config), m_host(&host), m_duration(config.duration)
{
    // An attackValue of 5 and an attackPer of 10 on a base damage of 200 give 5 + 20 = 25. It is
    // worked out once and does not follow later changes of the host.
    setAttr(ExtraAttr::Damage, config.attackValue + host.getPercentOfBase(ExtraAttr::Damage, config.attackPer));
    setAttr(ExtraAttr::Defence, config.defenderValue + host.getPercentOfBase(ExtraAttr::Defence, config.defenderPer));
    setAttr(ExtraAttr::CoolDown, host.getPercentOfBase(ExtraAttr::CoolDown, config.cd));
    setAttr(ExtraAttr::Speed, host.getPercentOfBase(ExtraAttr::Speed, config.speed));
    setAttr(ExtraAttr::DamageReduction, config.mitigationPer);
    setAttr(ExtraAttr::Invincible, config.invincible);
    setAttr(ExtraAttr::StunTime, config.vertigoTime);
    setAttr(ExtraAttr::ReboundPercent, config.refelectPer);
    setAttr(ExtraAttr::Silence, config.slient);
    setAttr(ExtraAttr::HealOnAttack, config.healSelf);
    // The percentage is taken of maximum HP, not of the attribute being set.
    setAttr(ExtraAttr::HpPerTick, config.hpValue + host.getPercentOfBase(ExtraAttr::MaxHp, config.hpPer));
    setAttr(ExtraAttr::LifeSteal, config.suckHp);
}

int CBuff::getTypeID() const
{
    return m_config.id;
}

void CBuff::setMaster(const IBuffMaster* master)
{
    // Null leaves an earlier master in place.
    if (master)
        m_master = master;
}

void CBuff::onEnter(int battleTime)
{
    m_startTime = battleTime;

    const int stunTime = getAttr(ExtraAttr::StunTime);
    // A host without an AI is not stunned, though its model still turns idle below.
    if (CAIBase* ai = m_host->getAI(); ai && stunTime > 0)
    {
        ai->stopWalk();
        ai->makeVertigo(stunTime);
    }

    IModel* model = m_host->getModel();
    if (!model)
        return;
    if (stunTime > 0)
        model->changeFace("idle", IModel::kKeepDirection);
    if (!m_config.effect.empty())
        m_effectHandle = model->playEffect(m_config.effect.toInteger(), eEffectType::Buff);
}

void CBuff::onExit()
{
    if (IModel* model = m_host->getModel(); model && m_effectHandle != 0)
        model->stopEffect(m_effectHandle);
    m_effectHandle = 0;
}

// However many periods have passed since the last step, there is one tick.
void CBuff::run(int elapsed)
{
    // A period of 0 means no ticks and also keeps the division from failing. With a period of
    // 1000, an elapsed time of 2500 pays one tick and sets m_ticksDone to 2, so the next is due at
    // 3000.
    if (m_config.chgHpTime == 0 || m_ticksDone >= elapsed / m_config.chgHpTime)
        return;
    m_ticksDone = elapsed / m_config.chgHpTime;

    if (const int hpChange = getAttr(ExtraAttr::HpPerTick))
    {
        m_host->addHP(hpChange);
        m_host->onHit(hpChange, /*showText*/ true, /*attacker*/ nullptr);
    }
    m_host->updateModelHp();
    // The constructor leaves this attribute at 0, so it acts just on buffs that were given it
    // through setAttr or updateAttr.
    if (const int damage = getAttr(ExtraAttr::DamagePerTick); damage > 0)
        m_host->hurtMyselfWithDefend(damage, /*magic*/ true);
}

std::unique_ptr<CBuff> CBuffFactory::create(int buffId, CToy* host) const
{
    const buffInfo* config = CBuffConfig::singleton()->getBuffConfig(buffId);
    return config && host ? std::make_unique<CBuff>(*config, *host) : nullptr;
}

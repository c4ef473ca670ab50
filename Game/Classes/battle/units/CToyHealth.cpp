// How a unit is hurt, dies and comes back.
#include "battle/units/CToy.h"

#include "battle/ai/CAIBase.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kLowHpPercent = 30;
constexpr int kHalfHpPercent = 50;

// The three numbers packed into ExtraAttr::Relive.
struct ReliveTerms
{
    explicit ReliveTerms(int packed) : delayMs(packed / 100000), hpPercent(packed / 1000 % 100), chance(packed % 1000)
    {
    }

    int delayMs;
    int hpPercent;
    int chance;
};

// A hit on a mirror copy can make its hero cast and revive it on the spot, which drops the copy's pending damages.
// The hit itself has to outlive that, so its entry is empty while it runs.
void runOutsideList(std::unique_ptr<CDamage>& entry)
{
    std::unique_ptr<CDamage> running = std::move(entry);
    running->run();
    entry = std::move(running);
}
} // namespace

void CToy::setHp(int hp)
{
    m_hp = std::max(hp, 0);
}

void CToy::addHP(int delta)
{
    if (delta < 0)
    {
        if (isInvincible())
            return;
        delta = _shareWithMirrors(delta);
    }
    const int oldHp = m_hp;
    setHp(std::min(oldHp + delta, getMaxHP(ATTR_COUNT::Battle)));
    onHpChange(oldHp);
    _fireHpEvents();
}

// Every living copy takes a share of the loss, but only one share comes off the hero's: replays depend on that.
int CToy::_shareWithMirrors(int delta)
{
    const skillLvConfing* skill = getSkillLvConfig();
    if (!m_world || !skill || !getIsHasMirror())
        return delta;

    ToyList mirrors;
    m_world->getMyMirrors(this, mirrors);
    std::erase_if(mirrors, [](const CToy* mirror) { return !mirror->isLiving(); });
    if (mirrors.empty()) // No living copy takes a share, and there is none to divide by.
        return delta;

    const float sharedPart = static_cast<float>(skill->mirrorDamage) / 100.0f;
    const int share = battle_math::toInt(static_cast<float>(delta) * sharedPart) / static_cast<int>(mirrors.size());
    for (CToy* mirror : mirrors)
        mirror->hurtMyself(share, /*magic*/ true);
    return std::min(delta - share, 0);
}

void CToy::onHpChange(int oldHp)
{
    if (m_world)
        m_world->onHpChange(oldHp, this);
}

void CToy::_fireHpEvents()
{
    if (m_eventBuffs.empty())
        return;
    const int maxHp = getMaxHP(ATTR_COUNT::Battle);
    if (maxHp <= 0) // No share of nothing: a unit without maximum HP has no thresholds to cross.
        return;
    const int percent = m_hp * 100 / maxHp;
    if (percent < kLowHpPercent)
        onToyEvent(TOY_EVENT::HpBelow30Percent);
    if (percent < kHalfHpPercent)
        onToyEvent(TOY_EVENT::HpBelowHalf);
}

void CToy::addHurt(std::unique_ptr<CDamage> damage)
{
    if (damage)
        m_damages.push_front(std::move(damage));
}

// The empty entry of a running damage stays: calculateDamage() is standing on it.
void CToy::clearAllDamages()
{
    m_damages.remove_if([](const std::unique_ptr<CDamage>& damage) { return damage != nullptr; });
}

// A damage that arrives during the walk goes to the front, and so waits for the next step.
void CToy::calculateDamage()
{
    for (auto entry = m_damages.begin(); entry != m_damages.end();)
    {
        runOutsideList(*entry);
        const CDamage& damage = **entry;
        if (damage.getTriggered())
            updateModelHp();
        if (isDead())
        {
            slain(damage.getDamageOwner());
            m_damages.erase(entry);
            break;
        }
        entry = damage.getBlankOut() ? m_damages.erase(entry) : std::next(entry);
    }

    if (!isDead())
        return;
    for (const auto& damage : m_damages)
    {
        if (damage->doStillTriggerAfterDead())
            damage->doTriggered();
    }
}

void CToy::hurtMyself(int value, bool magic)
{
    _queueFixedDamage(std::abs(value), magic);
}

void CToy::healMyself(int value)
{
    _queueFixedDamage(-std::abs(value), /*magic*/ true);
}

void CToy::hurtMyselfWithDefend(int value, bool magic)
{
    if (value == 0)
        return;
    const DamageParam param{
        .damageValue = value,
        .remainTime = 0,
        .defendValue = getDefendValueForDamage(ATTR_COUNT::Battle),
        .wound = this,
    };
    auto damage = std::make_unique<CDamage>();
    damage->init(&param);
    _queueOwnDamage(std::move(damage), magic);
}

void CToy::_queueFixedDamage(int value, bool magic)
{
    if (value == 0)
        return;
    auto damage = std::make_unique<CValueDamage>();
    damage->autoCreateNormalDamageParam(this, this);
    damage->setCalDamageValue(value);
    _queueOwnDamage(std::move(damage), magic);
}

// Without events, so that a rebound never rebounds.
void CToy::_queueOwnDamage(std::unique_ptr<CDamage> damage, bool magic)
{
    damage->setMagic(magic);
    damage->setRageEffect(false);
    damage->setEvent(false);
    CDamage::getTargetHurt(std::move(damage));
}

void CToy::flyToDie()
{
    m_flownToDeath = true;
    hurtMyself(m_hp, /*magic*/ false);
}

void CToy::killSelf()
{
    m_killedSelf = true;
    addHP(-m_hp);
    slain(this);
}

void CToy::slain(CToy* killer)
{
    for (CToy* enemy : listeners())
    {
        if (enemy->isDead())
            UnRegListener(enemy);
        else
            enemy->noticeTargetDead(this);
    }
    if (m_ai)
        m_ai->onDead(killer);
    if (m_map)
        m_map->leaveCell(this, m_pos);
    onDead();
}

void CToy::onDead()
{
    _showDeath();
    m_buffs.clean();
    m_killedSelf = false;
    if (m_host)
        m_host->addDeadSoldier();
    if (!m_world)
        return;
    m_world->onToyDead(this);
    _rollRelive();
}

void CToy::_rollRelive()
{
    const int packed = getExtraAttribute(ExtraAttr::Relive);
    if (packed <= 0 || m_flownToDeath || m_hasRelived)
        return;
    const ReliveTerms terms(packed);
    if (getRate() >= terms.chance || isMirror()) // A mirror copy draws the roll too.
        return;
    m_world->addReliveList(this, static_cast<std::uint32_t>(m_world->getBattleTime() + terms.delayMs),
                           getMaxHP(ATTR_COUNT::Battle) * terms.hpPercent / 100);
}

// The unit is in no cell's list until it next moves: recorded battles depend on that.
void CToy::relive()
{
    clearAllDamages();
    if (m_host)
        m_host->decDeadSoldier();
    errorToIdle();
    addHP(m_reliveHp);
    updateModelHp();
    activate();
    playReliveEffect();
    m_hasRelived = true;
}

// A unit's step, place, AI, modifiers and troop. Its HP and death are in CToyHealth.cpp, what it shows in
// CToyDisplay.cpp.
#include "battle/units/CToy.h"

#include "battle/ai/CAIBase.h"
#include "battle/ai/IMovementState.h"
#include "battle/buffs/CBuff.h"
#include "battle/damage/CDamage.h"
#include "battle/skills/CPassiveSkill.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CCell.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "data/city/BuildingTypeIds.h"
#include "data/settings/CGlobalConfig.h"
#include "data/social/CPeeragesConfig.h"

#include <algorithm>

namespace
{
constexpr int kLongestMeleeRange = 2;
constexpr float kSpeedScale = 10.0f; // The tables give speeds in tenths of a cell per second.
constexpr int kHealChanceScale = 1000;
constexpr int kUnaffordableRage = 1000000;

int sign(int value)
{
    return (value > 0) - (value < 0);
}
} // namespace

CToy::CToy()
{
    m_passives.init(this);
}
CToy::~CToy() = default;

void CToy::onEnterScence()
{
    onInformation();
    activate();
    // The stored coordinate is passed back in, so the cell does not change: this places the model
    // and sets m_pos, but neither touches the grid nor notifies the world.
    setCoordinate(CCoordinate(m_coordinate));
}

void CToy::onInformation()
{
    setHp(getMaxHP(ATTR_COUNT::Battle));
}

void CToy::run()
{
    if (!m_active)
        return;
    runPopSolider(); // A troop goes on arriving after its leader has fallen.
    if (isDead())
        return;
    if (m_ai)
        m_ai->doRun();
    if (m_movement)
        m_movement->doRrun();
    // A unit that dies here still runs its buffs and onRun() in this step; the check above stops
    // it from the next step on.
    calculateDamage();
    m_buffs.run();
    onRun();
}

bool CToy::isCityCenter(int typeId)
{
    return building_type::isOneOf(building_type::kCityCenters, typeId);
}

bool CToy::isBowman() const
{
    return getAttackRange(ATTR_COUNT::Battle) > kLongestMeleeRange;
}

// A released soldier strikes what its leader can.
bool CToy::isCanAttackAltitude(const CToy* target) const
{
    const CToy* judge = m_host ? m_host : this;
    return target && sharesAltitude(target->doGetAltitude(), judge->doGetTargetAltudeType());
}

int CToy::getRevengecryRadius() const
{
    return CGlobalConfig::singleton()->getHeroFightConfig()->revengeCryRadius;
}

int CToy::getTriggerRadius() const
{
    return CGlobalConfig::singleton()->getHeroFightConfig()->triggerRadius;
}

int CToy::getSkillRage() const
{
    return kUnaffordableRage;
}

bool CToy::isProcessSkill() const
{
    return m_processSkill || (m_ai && m_ai->isProcessSkill());
}

void CToy::setCoordinate(const CCoordinate& coordinate)
{
    if (m_model)
        m_model->setLogicPosition(coordinate.getFineX(), coordinate.getFineY());

    // The old cell comes from m_coordinate and not from m_pos, because setPreparePos() changes
    // m_pos alone.
    const CellPos oldCell = m_coordinate.getCell();
    const CellPos newCell = coordinate.getCell();
    m_pos = newCell;
    if (newCell == oldCell)
        return;

    // Stored before the grid and the world are told, so that whatever they ask the unit is
    // answered with the new place. oldCell is a copy and still names the cell to leave.
    m_coordinate = coordinate;
    if (m_map)
    {
        m_map->leaveCell(this, oldCell);
        m_map->joinCell(this, newCell);
    }
    if (m_world)
        m_world->onChangePos(this, oldCell);
}

CellPos CToy::getDefendPos() const
{
    return m_defendPos.x >= 0 && m_defendPos.y >= 0 ? m_defendPos : m_pos;
}

CellPos CToy::getMyAltarPos() const
{
    return m_camp == CAMP_TYPE::Defender && m_ai ? m_ai->getAltarPos() : m_pos;
}

int CToy::getDistance(const CellPos& cell) const
{
    // Counted from the unit's edge: with a body of 2, a cell 5 away is at distance 3, and cells
    // under the body are at 0.
    return std::max(CCell::getDistance(m_pos, cell) - getBody(), 0);
}

bool CToy::getAttackPoint(const CToy* attacker, CellPos& out) const
{
    if (!attacker)
        return false;
    const CellPos from = attacker->getPos();
    // Steps from the centre to the edge on the attacker's side. A unit at (10, 10) with a body of
    // 2 gives (8, 10) to an attacker at (4, 10), and a corner to one that differs on both axes.
    out = {m_pos.x + sign(from.x - m_pos.x) * getBody(), m_pos.y + sign(from.y - m_pos.y) * getBody()};
    return true;
}

void CToy::bindMyAI(std::unique_ptr<CAIBase> ai)
{
    m_movement = nullptr; // It was a part of the old AI.
    m_ai = std::move(ai);
    if (m_ai)
        m_ai->setHost(this);
}

void CToy::setActive(bool active)
{
    m_active = active;
    if (m_ai)
        m_ai->onActivateChange();
}

void CToy::changeMovementState(IMovementState* state)
{
    // While the current state refuses to be left, the request is dropped, not queued; the caller
    // has to ask again.
    if (!m_movement || m_movement->canTrans())
        m_movement = state;
}

void CToy::onUnderAttack(CToy* attacker)
{
    if (m_ai)
        m_ai->onUnderAttack(attacker);
}

void CToy::noticeTargetDead(CToy* target)
{
    if (m_ai)
        m_ai->onTargetDead(target);
}

void CToy::onRevengecry(CToy* attacker)
{
    if (m_ai && attacker && !attacker->isDead())
        m_ai->onRevengecry(attacker);
}

void CToy::doClearChoiceAndRethink()
{
    if (!m_ai)
        return;
    m_ai->clearChoice();
    m_ai->doRethink();
}

void CToy::errorToIdle()
{
    if (m_ai)
        m_ai->errorToIdle();
}

bool CToy::isNeedLeaveEndPoint() const
{
    return !m_ai || m_ai->isNeedLeaveEndPoint();
}

void CToy::addEnemy(CToy* enemy)
{
    if (!enemy || isDead())
        return;
    // The AI is told only when the registration succeeds, whereas onAddEnemy() below runs on every
    // call for a living unit.
    if (RegListener(enemy) && m_ai)
        m_ai->doAddEnemy(enemy);
    onAddEnemy(enemy);
}

void CToy::removeEnemy(CToy* enemy)
{
    if (UnRegListener(enemy) && m_ai)
        m_ai->doRemoveEnemy(enemy);
}

bool CToy::addBuff(int buffId, const IBuffMaster* master)
{
    return buffId != 0 && addBuff(CBuffFactory::singleton()->create(buffId, this), master);
}

bool CToy::addBuff(std::unique_ptr<CBuff> buff, const IBuffMaster* master)
{
    if (!buff)
        return false;
    // The manager's answer is not passed on: true means that a buff existed and was handed over.
    m_buffs.addBuff(std::move(buff), master);
    return true;
}

void CToy::addAttrManager(const IAttrManager* manager)
{
    if (manager)
        m_otherAttrManagers.push_back(manager);
}

int CToy::getExtraAttribute(ExtraAttr attr) const
{
    int sum = m_buffs.getAttr(attr) + m_extraAttrs.getAttr(attr) + m_passives.getAttr(attr);
    for (const IAttrManager* manager : m_otherAttrManagers)
        sum += manager->getAttr(attr);
    return sum;
}

int CToy::getPercentOfBase(ExtraAttr attr, int percent) const
{
    switch (attr)
    {
    case ExtraAttr::MaxHp:
        return getMaxHP(ATTR_COUNT::Base) * percent / 100;
    case ExtraAttr::Damage:
        return getDamage(ATTR_COUNT::Base) * percent / 100;
    case ExtraAttr::Defence:
        return getDefendValueForDamage(ATTR_COUNT::Base) * percent / 100;
    case ExtraAttr::CoolDown:
        return getCoolDownTime_ms(ATTR_COUNT::Base) * percent / 100;
    case ExtraAttr::Speed:
        // getSpeed() has already divided by the scale, while extras are added in table units, so
        // the scale is put back. For 1.5 cells per second and 20 percent the extra is 3, which
        // speedFrom() turns into 0.3 cells per second.
        return battle_math::toInt(getSpeed(ATTR_COUNT::Base) * kSpeedScale * static_cast<float>(percent) / 100.0f);
    default:
        return 0;
    }
}

int CToy::withExtra(int base, ExtraAttr attr, ATTR_COUNT count) const
{
    return count == ATTR_COUNT::Battle ? base + getExtraAttribute(attr) : base;
}

int CToy::damageFrom(int base, ATTR_COUNT count) const
{
    // Weakening extras can outweigh the base, so damage is held at 1 or more; a configured 0 also
    // becomes 1.
    return std::max(withExtra(base, ExtraAttr::Damage, count), 1);
}

float CToy::speedFrom(float base, ATTR_COUNT count) const
{
    // The base is a float, so withExtra() gets 0 and returns just the extra, or 0 for the base
    // count. A base of 15 with an extra of 3 gives 1.8.
    return (base + static_cast<float>(withExtra(0, ExtraAttr::Speed, count))) / kSpeedScale;
}

TOY_CLASS_TYPE CToy::preferTargetFrom(int configured) const
{
    const TOY_CLASS_TYPE learned = getExtraChgPreferTarget();
    return learned != TOY_CLASS_TYPE::Any ? learned : static_cast<TOY_CLASS_TYPE>(configured);
}

bool CToy::isExtraAttributActive(ExtraAttr chance) const
{
    const int percent = getExtraAttribute(chance);
    // The roll runs from 0 to 99, so the strict comparison makes 30 succeed on exactly 30 rolls,
    // and 100 on all of them.
    return percent > 0 && getRate() < percent;
}

int CToy::getRate() const
{
    // Without a world the roll is 0, which lets every positive chance succeed.
    return m_world ? m_world->getRandomInt(0, 99) : 0;
}

int CToy::getHealSelfHpAtAttck() const
{
    const int heal = getExtraAttribute(ExtraAttr::HealOnAttack);
    // One number packs both parts: 25010 is a 25 percent chance to heal 10 percent of maximum HP,
    // or 200 of 2000. Two such extras sum to 50020, so chance and share both add up, as long as
    // the shares stay below 1000 together.
    const int chance = heal / kHealChanceScale;
    if (chance <= 0 || getRate() >= chance)
        return 0;
    return getMaxHP(ATTR_COUNT::Battle) * (heal % kHealChanceScale) / 100;
}

bool CToy::addPassiveSkill(int passiveId)
{
    auto skill = CPassiveSkillFactory::singleton()->create(passiveId, this);
    if (!skill)
        return false;
    m_passives.addSkill(std::move(skill));
    return true;
}

void CToy::setPeeragesData(const PeeragesData* peerage)
{
    if (!peerage || peerage->addition == 0)
        return;
    for (const ExtraAttr attr : {ExtraAttr::MaxHp, ExtraAttr::Damage, ExtraAttr::Defence})
        addExtraAttr(attr, getPercentOfBase(attr, peerage->addition));
    m_peerage = peerage;
}

void CToy::setEventBuffId(TOY_EVENT event, int buffId)
{
    if (event > TOY_EVENT::None)
        m_eventBuffs.try_emplace(event, buffId);
}

void CToy::onToyEvent(TOY_EVENT event)
{
    // Extracting removes the entry before the buff is added, so each setting fires once, even if
    // adding the buff raises the same event again.
    if (const auto entry = m_eventBuffs.extract(event))
        addBuff(entry.mapped(), /*master*/ nullptr);
}

void CToy::createRetinues(int typeId, int level, int count, CAMP_TYPE camp)
{
    // Recorded before any soldier exists, and kept even if some cannot be made; it is also the
    // upper limit for addDeadSoldier().
    m_retinueNum = count;
    if (!m_factory)
        return;
    for (int i = 0; i < count; ++i)
    {
        auto soldier = m_factory->createToy(E_TOY_TYPE::Soldier, typeId, level, camp, /*underConstruction*/ false,
                                            /*arena*/ false, /*skillLevel*/ 0);
        // The soldier joins the troop first, so its host is already set when init() runs, and
        // back() is the one just added.
        if (addMySoldier(std::move(soldier)))
            m_troop.back()->init(typeId, level, camp, 0, 0);
    }
}

bool CToy::addMySoldier(std::unique_ptr<CToy> soldier)
{
    if (!soldier)
        return false;
    soldier->setHostToy(this);
    // The plain pointer has to be taken before the move below empties `soldier`.
    m_troop.push_back(soldier.get());
    m_waitingSoldiers.push_back(std::move(soldier));
    return true;
}

CToy* CToy::getMySoldier(unsigned index) const
{
    return index < m_troop.size() ? m_troop[index] : nullptr;
}

std::unique_ptr<CToy> CToy::takeMySoldier(unsigned index)
{
    return index < m_waitingSoldiers.size() ? std::move(m_waitingSoldiers[index]) : nullptr;
}

void CToy::clearMyRemainSoldier()
{
    // Soldiers already released are owned elsewhere and live on, with their host pointer
    // unchanged.
    m_troop.clear();
    m_waitingSoldiers.clear();
}

void CToy::addDeadSoldier()
{
    if (m_deadSoldiers < m_retinueNum)
        ++m_deadSoldiers;
}

void CToy::decDeadSoldier()
{
    if (m_deadSoldiers > 0)
        --m_deadSoldiers;
}

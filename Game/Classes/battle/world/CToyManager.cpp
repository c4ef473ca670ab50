// The world's stepping and bookkeeping. Its target queries are in CToyManagerQueries.cpp.
#include "battle/world/CToyManager.h"

#include "battle/damage/CDamage.h"
#include "battle/damage/RageGain.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/units/CToy.h"
#include "battle/world/CBattleTimer.h"
#include "battle/world/CConsortiaFlag.h"
#include "battle/world/CRaidRandom.h"
#include "data/TableLookup.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/city/BuildingTypeIds.h"
#include "data/settings/CGlobalConfig.h"

#include <algorithm>

namespace
{
// The same seed for each battle makes the same input replay with the same rolls.
constexpr std::uint32_t kBattleSeed = 1;
constexpr std::uint32_t kJoinDelayMs = 500;

// Used both when a unit dies and when it revives, so the alive count falls and rises by the same
// rule. Mirrors never touch it.
bool countsAsAttacker(const CToy& toy)
{
    return toy.getCamp() == CAMP_TYPE::Attacker && !toy.isMirror();
}

// Walls, non-normal buildings and units other than buildings can die without bringing the defender
// closer to defeat.
bool countsAsDefender(const CToy& toy)
{
    return toy.getCamp() == CAMP_TYPE::Defender && toy.isBuilding() && !toy.isNonNormalBuilding() &&
           toy.getTypeID() != building_type::kWall;
}

ToyParam battleOver(BattleOverReason reason)
{
    return {static_cast<int>(reason)};
}
} // namespace

CToyManager::CToyManager()
{
    m_rageSkills.init();
}

// Defined here because deleting the owned CDamage objects needs their full type, which the header
// only declares.
CToyManager::~CToyManager() = default;

void CToyManager::init(const ToyManagerParam& param)
{
    setBattleTimer(param.timer);
    setRandom(param.random);
    setMapManager(param.map);
}

// The lists filled by _enlist() hold plain pointers into m_joinedToys, so they are emptied before
// the units are destroyed. The raid's loot share is cleared too, so initBattleSelectFlag() has to
// be called after this and before buildings join.
void CToyManager::reset()
{
    m_spells.clear();
    resetBattleTime();
    m_camps = {};
    m_heroes.clear();
    m_destroyedBuildings.clear();
    m_pendingRelives.clear();
    m_areaDamages.clear();
    m_joinedToys.clear();
    m_pendingJoins.clear();
    m_ids.reset();
    m_frameCalls.reset();
    m_rageSkills.reset();
    m_attackerAliveCount = 0;
    m_defenderAliveCount = 0;
    m_raid.reset();
}

// Leaves units and results alone; clearing those is the work of reset().
void CToyManager::start()
{
    resetBattleTime();
    if (m_random)
        m_random->reset(kBattleSeed);
}

void CToyManager::resetBattleTime()
{
    if (m_timer)
        m_timer->reset();
}

void CToyManager::trigger()
{
    if (m_timer)
        m_timer->advance(kBattleStepMs);
}

int CToyManager::getBattleTime() const
{
    return m_timer ? static_cast<int>(m_timer->getTime()) : -1;
}

int CToyManager::getBattleFrame() const
{
    return m_timer ? static_cast<int>(m_timer->getTime() / kBattleStepMs) : -1;
}

// Without a clock the -1 turns into 4294967295, the largest value, so waiting relives and joins
// count as due instead of hanging.
std::uint32_t CToyManager::_now() const
{
    return static_cast<std::uint32_t>(getBattleTime());
}

// Without a source the answer is 0 and nothing is drawn.
int CToyManager::getRandomInt(int a, int b)
{
    return m_random ? m_random->getRandInt(a, b) : 0;
}

// Recorded battles depend on this order.
void CToyManager::run()
{
    m_frameCalls.run();
    _runCamp(CAMP_TYPE::None);
    // Remembered from the attackers' own turn, so rage still updates in the step in which the last
    // of them dies.
    const bool attackersLive = _runCamp(CAMP_TYPE::Attacker);
    _runCamp(CAMP_TYPE::Defender);
    runAreaDamage();
    runReliveList();
    m_spells.run();
    if (attackersLive)
        m_rageSkills.updateRage();
    // Comes last, so a unit that joins here has its first turn in the next step.
    runDelayJoin();
}

// Units that join meanwhile run in the same step. Answers whether any unit was living when its turn came.
bool CToyManager::_runCamp(CAMP_TYPE camp)
{
    const ToyList& toys = getToyList(camp);
    bool anyLiving = false;
    // Walked by index, and the size is read anew each time, because run() may add a unit to this
    // list and move its storage. Dead units get their turn as well.
    for (std::size_t i = 0; i < toys.size(); ++i)
    {
        anyLiving = anyLiving || toys[i]->isLiving();
        toys[i]->run();
    }
    return anyLiving;
}

void CToyManager::runAreaDamage()
{
    for (auto damage = m_areaDamages.begin(); damage != m_areaDamages.end();)
    {
        (*damage)->run();
        // Asked after run(), so a damage that has just finished goes in the same step. The list
        // keeps its iterators valid when run() appends another damage, and the loop then reaches
        // that one too.
        damage = (*damage)->getBlankOut() ? m_areaDamages.erase(damage) : std::next(damage);
    }
}

// Revives at most one unit per step: the first due entry in the order of adding, not the one with
// the earliest time. If two are due together, the second waits for the next step.
void CToyManager::runReliveList()
{
    const auto due = std::ranges::find_if(m_pendingRelives, [this](const auto& entry) { return entry.time <= _now(); });
    if (due == m_pendingRelives.end())
        return;
    CToy* toy = due->toy;
    // Removed before the unit revives, so that a new entry added meanwhile cannot invalidate the
    // iterator.
    m_pendingRelives.erase(due);
    onRelive(*toy);
}

void CToyManager::onRelive(CToy& toy)
{
    toy.relive();
    // A lane of 0 or more marks a unit placed on an arena road. Its opponents there choose again,
    // since a target has come back.
    if (toy.getArenaRoads() >= 0)
    {
        ToyList opponents;
        getArenaToyByRoad(toy.getArenaRoads(), getEnemyCamp(toy.getCamp()), opponents);
        for (CToy* opponent : opponents)
        {
            // The last entry from getArenaToyByRoad() can be null.
            if (opponent)
                opponent->doAiRethink();
        }
    }
    if (countsAsAttacker(toy))
        ++m_attackerAliveCount;
    if (countsAsDefender(toy))
        ++m_defenderAliveCount;
}

// Lets in at most one unit per step. The comparison is strict, unlike that for relives: a unit
// queued at 1000 ms is due at 1500 and joins in the first step whose clock is past that.
void CToyManager::runDelayJoin()
{
    const auto due = std::ranges::find_if(m_pendingJoins, [this](const auto& entry) { return entry.time < _now(); });
    if (due == m_pendingJoins.end())
        return;
    std::unique_ptr<CToy> toy = std::move(due->toy);
    m_pendingJoins.erase(due);
    // Copied first, because the call below gives the unit away and the order in which its
    // arguments are evaluated is not fixed.
    const CellPos cell = toy->getPos();
    joinToy(cell.x, cell.y, std::move(toy))->playEnterEffect();
}

CToy* CToyManager::joinToy(int x, int y, std::unique_ptr<CToy> newcomer)
{
    if (!newcomer)
        return nullptr;
    // The vector owns the unit from here on. Only the owning pointers move when it grows, so the
    // plain pointer kept in the other lists stays valid.
    CToy* toy = m_joinedToys.emplace_back(std::move(newcomer)).get();
    toy->setID(m_ids.allotID());
    toy->setToyManager(this);
    toy->setMapManager(m_map);
    toy->setCoordinate(CCoordinate(x, y));
    // The unit has its id, world, map and place by now but is not yet in the camp lists. _enlist()
    // follows, and the raid's loot records depend on the id set above.
    toy->onEnterScence();
    _enlist(toy);
    return toy;
}

// Sorts the unit into the lists that the queries read. The alive counts are not raised here, since
// the session sets them.
void CToyManager::_enlist(CToy* toy)
{
    if (toy->isBuilding() && toy->isNonNormalBuilding())
    {
        // Listed under None whatever its own camp is, and kept out of the class lists and the
        // raid's totals.
        _camp(CAMP_TYPE::None).toys.push_back(toy);
        return;
    }

    Camp& camp = _camp(toy->getCamp());
    camp.toys.push_back(toy);
    camp.byClass[toy->getClass()].push_back(toy);
    if (toy->getClass() == TOY_CLASS_TYPE::Hero)
    {
        m_heroes.push_back(toy);
        initToySkill(*toy);
    }
    if (toy->getClass() == TOY_CLASS_TYPE::Soldier)
        camp.soldiersByType[toy->getTypeID()].push_back(toy);
    // Walls stand in the camp's lists but add neither loot nor weight to the raid's totals.
    if (toy->isBuilding() && !toy->isWall())
        m_raid.addBuildInfo(toy);
}

void CToyManager::initToySkill(const CToy& hero)
{
    const skillLvConfing* skill = hero.getSkillLvConfig();
    // Only attacking heroes that have a skill get an entry in the shared rage.
    if (skill && hero.getCamp() == CAMP_TYPE::Attacker)
        m_rageSkills.iniSkill(hero.getID(), skill->coolDownFrame);
}

void CToyManager::delayJoin(std::unique_ptr<CToy> toy)
{
    if (toy)
        m_pendingJoins.push_back({std::move(toy), _now() + kJoinDelayMs});
}

// The time is a moment on the battle clock in ms, not a delay. An entry without HP to return with
// is refused.
void CToyManager::addReliveList(CToy* toy, std::uint32_t time, int hp)
{
    if (!toy || hp <= 0)
        return;
    toy->setReliveHp(hp);
    m_pendingRelives.push_back({toy, time});
}

void CToyManager::addDamage(std::unique_ptr<CDamage> damage)
{
    if (damage)
        m_areaDamages.push_back(std::move(damage));
}

void CToyManager::doRethinkToys()
{
    for (const Camp& camp : m_camps)
    {
        // Nothing called here may join a unit, since a growing list would break this loop.
        for (CToy* toy : camp.toys)
            toy->doClearChoiceAndRethink();
    }
}

// The order matters to listeners. The raid's percent and stars are up to date before they hear of
// the death, and the end of the battle is announced only after that. The unit itself stays owned
// by m_joinedToys, so the pointers kept here remain valid until reset().
void CToyManager::onToyDead(CToy* toy)
{
    if (!toy)
        return;
    deadAddRage(*toy);
    m_raid.onToyDead(toy);
    if (toy->isBuilding())
        m_destroyedBuildings.push_back(toy);
    notifyListeners(&IToyManagerListener::onToyDead, toy);
    _countDeath(*toy);
    m_spells.onToyDead(toy);
}

void CToyManager::deadAddRage(const CToy& toy)
{
    if (toy.isArenaToy() || toy.getCamp() == CAMP_TYPE::Attacker)
        return;
    // Some kills may give no rage, but the effect below is shown for them too.
    if (const auto rage = rageForKill(*CGlobalConfig::singleton()->getGlobalRage(), toy.getClass()))
        addRage(*rage);
    CDamageShow::showGhostMoveEffect(toy.getModel());
}

void CToyManager::_countDeath(const CToy& toy)
{
    // The count drops only if the test before it holds. From 2 a death leaves 1 and nothing
    // happens; the next leaves 0 and ends the battle.
    if (countsAsAttacker(toy) && --m_attackerAliveCount <= 0)
        dispathEvent(eEVENT::BattleOver, battleOver(BattleOverReason::AttackersDead));
    // Losing any building ends the battle for the attackers, however many units they have left.
    if (toy.getCamp() == CAMP_TYPE::Attacker && toy.isBuilding())
        dispathEvent(eEVENT::BattleOver, battleOver(BattleOverReason::AttackerBuildingDestroyed));
    if (countsAsDefender(toy) && --m_defenderAliveCount <= 0)
        dispathEvent(eEVENT::BattleOver, battleOver(BattleOverReason::DefenderBuildingsDestroyed));
}

void CToyManager::onHpChange(int oldHp, const CToy* toy)
{
    if (!toy)
        return;
    // Goes first, so listeners that ask for the loot already see this hit's share.
    m_raid.onHpChange(oldHp, toy);
    notifyListeners(&IToyManagerListener::onHpChange, oldHp, toy);
}

void CToyManager::onRageChange(int oldRage, const CToy* toy)
{
    notifyListeners(&IToyManagerListener::onRageChange, oldRage, toy);
}

void CToyManager::onChangePos(CToy* toy, const CellPos& oldCell)
{
    m_spells.onEvent(toy, oldCell);
}

void CToyManager::dispathEvent(eEVENT event, ToyParam param)
{
    notifyListeners(&IToyManagerListener::onToyManageEvent, event, param);
}

void CToyManager::registerRageListen(IRageEvent* listener)
{
    if (listener)
        m_rageSkills.RegListener(listener);
}

void CToyManager::addMedicinal(const StrategyConfig* config, const StrategyUpgradeData* upgrade)
{
    m_spells.addMedicinal(config, upgrade);
}

void CToyManager::pushMedicinalIntoBattle(int strategyId, const CellPos& cell)
{
    m_spells.pushIntoBattle(strategyId, cell);
}

void CToyManager::pushIntoDelayMedicinal(int strategyId, int frame, const CellPos& cell)
{
    m_spells.pushIntoDelayMedicinal(strategyId, frame, cell);
}

void CToyManager::pushSkillMedicinalIntoBattle(std::unique_ptr<IMedicinal> spell, const CellPos& cell)
{
    m_spells.medicinalIntoRun(cell, std::move(spell));
}

void CToyManager::addAllBattlePass(CAMP_TYPE camp, ExtraAttr attr, int value)
{
    // Bonuses for the same attribute add up: 5 and then 10 give 15. A first one starts from 0.
    _camp(camp).battlePass[attr] += value;
}

int CToyManager::getAllBattlePass(CAMP_TYPE camp, ExtraAttr attr) const
{
    return valueOrZero(findRecord(_camp(camp).battlePass, attr));
}

// The flag gets no running id and enters no unit list, so run() does not step it.
void CToyManager::joinConsortiaFlag(int x, int y, CConsortiaFlag* flag)
{
    if (!flag)
        return;
    flag->setToyManager(this);
    flag->bindModel();
    flag->setPos(x, y);
    flag->onEnterScence();
}

void CToyManager::pushCorps(CCorps* corps)
{
    if (corps)
        m_corps.push_back(corps);
}

CAMP_TYPE CToyManager::getEnemyCamp(CAMP_TYPE camp)
{
    switch (camp)
    {
    case CAMP_TYPE::Attacker:
        return CAMP_TYPE::Defender;
    case CAMP_TYPE::Defender:
        return CAMP_TYPE::Attacker;
    default:
        return CAMP_TYPE::None;
    }
}

CToyManager::Camp& CToyManager::_camp(CAMP_TYPE camp)
{
    // The camp's value is the index, so the three camps must keep the values 0 to 2.
    return m_camps[static_cast<std::size_t>(camp)];
}

const CToyManager::Camp& CToyManager::_camp(CAMP_TYPE camp) const
{
    return m_camps[static_cast<std::size_t>(camp)];
}

/*
 * Prepares the shared battle managers, builds units through the game's factory and steps the
 * battle by hand. A unit is made, adjusted and then handed over to the toy manager, which owns it
 * from then on; the raw pointers returned are for looking at it. Events come back through the
 * listener, and the state is hashed after each step, so two runs can be compared. The managers
 * outlive a world, so both ends of its life reset them.
 */
#include "support/battle/BattleWorld.h"

#include "Engine/io/Files.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CBattleTimer.h"
#include "battle/world/CRaidRandom.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "support/Paths.h"
#include "support/battle/NullModel.h"

#include <utility>

namespace
{
constexpr int kLevel = 1;

// The message's fields are narrower than the spec's: a hero id of 300 would arrive as 44. Fields
// not named here, such as quality and star, keep their defaults.
MSG_BATTLE_HERO_INFO toMessage(const HeroSpec& spec)
{
    return {
        .heroId = static_cast<std::uint8_t>(spec.heroId),
        .level = static_cast<std::uint8_t>(spec.level),
        .skillLevel = static_cast<std::uint8_t>(spec.skillLevel),
        .tacticSkillId = static_cast<std::uint16_t>(spec.tacticId),
        .passiveSkillId = static_cast<std::uint16_t>(spec.passiveId),
        .soldierId = static_cast<std::uint8_t>(spec.soldierId),
        .soldierLevel = kLevel,
        .soldierCount = static_cast<std::uint8_t>(spec.soldierCount),
    };
}
} // namespace

std::string BattleWorld::fixtureTables()
{
    return sourceFolder() + "tests/support/battle/tables/";
}

BattleWorld::BattleWorld(std::vector<std::string> tableRoots)
{
    // Last in the list, so a table in one of the given roots wins over the sample one of the same
    // name.
    tableRoots.push_back(sampleContentFolder());
    engine::Files::setContentRoots(tableRoots);
    // Must come before any unit is made, since make() and makeHero() bind a model to each.
    NullModel::registerForAllKinds();

    toys().init({&g_BattleTimer, &g_Random, &map()});
    toys().reset();
    toys().RegListener(this);
    map().reset();
    map().setPushArena(CGlobalConfig::singleton()->getPushArena());
    CBattleToyFactory::singleton()->init(&toys(), &map());
}

BattleWorld::~BattleWorld()
{
    // Done before the reset, so that nothing the reset reports reaches a world that is being
    // destroyed. The flags are members and outlast both resets.
    toys().UnRegListener(this);
    toys().reset();
    map().reset();
}

std::unique_ptr<CToy> BattleWorld::make(E_TOY_TYPE kind, int typeId, CAMP_TYPE camp) const
{
    CBattleToyFactory* factory = CBattleToyFactory::singleton();
    auto toy = factory->createToy(kind, typeId, kLevel, camp, /*underConstruction*/ false, /*arena*/ false, 0);
    toy->init(typeId, kLevel, camp, 0, 0);
    factory->bindModel(toy.get(), kind);
    return toy;
}

std::unique_ptr<CToy> BattleWorld::makeHero(const HeroSpec& spec, CAMP_TYPE camp, bool arena) const
{
    CBattleToyFactory* factory = CBattleToyFactory::singleton();
    const MSG_BATTLE_HERO_INFO info = toMessage(spec);
    // Id and levels are read back from the message, so that the hero and its base info agree even
    // where a value was narrowed.
    auto hero = factory->createToy(E_TOY_TYPE::Hero, info.heroId, info.level, camp, /*underConstruction*/ false, arena,
                                   info.skillLevel);
    hero->init(info.heroId, info.level, camp, info.quality, info.star);
    // The cast holds because the factory was asked for a hero.
    if (spec.layMode)
        static_cast<CHeroToy&>(*hero).setLayTroop(*spec.layMode);
    hero->setBaseInfo(&info);
    factory->bindModel(hero.get(), E_TOY_TYPE::Hero);
    return hero;
}

CToy* BattleWorld::join(std::unique_ptr<CToy> toy, const CellPos& cell)
{
    // Counts while the unit is still here; the next line moves it away.
    _count(*toy);
    return toys().joinToy(cell.x, cell.y, std::move(toy));
}

CToy* BattleWorld::addBuilding(int typeId, const CellPos& cell, int storage)
{
    auto building = make(E_TOY_TYPE::Building, typeId, CAMP_TYPE::Defender);
    building->setStorage(storage);
    return join(std::move(building), cell);
}

CToy* BattleWorld::addSoldier(int typeId, CAMP_TYPE camp, const CellPos& cell)
{
    return join(make(E_TOY_TYPE::Soldier, typeId, camp), cell);
}

CToy* BattleWorld::addHero(const HeroSpec& spec, CAMP_TYPE camp, const CellPos& cell)
{
    auto hero = makeHero(spec, camp);
    // A defending hero is also told its cell as the post to defend; an attacker has none.
    if (camp == CAMP_TYPE::Defender)
        hero->setDefendPos(cell.x, cell.y);
    return join(std::move(hero), cell);
}

CToy* BattleWorld::deployHero(const HeroSpec& spec, const CellPos& cell)
{
    auto hero = makeHero(spec, CAMP_TYPE::Attacker);
    // Taken before the move below empties `hero`.
    CToy* deployed = hero.get();
    hero->setPreparePos(cell.x, cell.y);
    // Counted now and not at the later join, so the attackers' tally includes the hero while it is
    // on its way.
    _count(*hero);
    toys().delayJoin(std::move(hero));
    return deployed;
}

void BattleWorld::castSpell(int strategyId, const CellPos& cell)
{
    const StrategyConfigMgr* strategies = StrategyConfigMgr::singleton();
    // The spell must be in the manager's stock before it can be pushed into the battle under the
    // same id.
    toys().addMedicinal(strategies->getStrategyConfig(strategyId), strategies->getStrategyUpgradeData(strategyId, 0));
    toys().pushMedicinalIntoBattle(strategyId, cell);
}

void BattleWorld::plantFlag(int skillId, const CellPos& cell)
{
    // The manager is given the flag's address. A list keeps it valid when more flags are added,
    // which a vector would not.
    CConsortiaFlag& flag = m_flags.emplace_back();
    flag.init(skillId);
    toys().joinConsortiaFlag(cell.x, cell.y, &flag);
}

void BattleWorld::step(int count)
{
    // Starts the battle at the first call, even with a count of 0. Units can therefore be added
    // before it, and later calls go straight on.
    if (!std::exchange(m_started, true))
        toys().start();
    for (int i = 0; i < count; ++i)
    {
        toys().trigger();
        toys().run();
        m_hash.addStep(toys());
    }
}

bool BattleWorld::runUntil(const std::function<bool()>& condition, int ms)
{
    // The condition is tested before each step, so one that already holds costs no step. A time
    // that is not a whole number of steps is rounded up, while runFor() rounds it down.
    for (int elapsed = 0; elapsed < ms && !condition(); elapsed += kBattleStepMs)
        step();
    // Tested once more, because the last step may have fulfilled it after the time ran out.
    return condition();
}

std::vector<int> BattleWorld::reported(eEVENT event) const
{
    std::vector<int> values;
    for (const auto& [kind, param] : m_events)
    {
        if (kind == event)
            values.push_back(param.first);
    }
    return values;
}

void BattleWorld::onToyManageEvent(eEVENT event, ToyParam& param)
{
    m_events.emplace_back(event, param);
    // The first reason stays; a later event of this kind is recorded but does not change the
    // outcome.
    if (event == eEVENT::BattleOver && !m_outcome)
        m_outcome = static_cast<BattleOverReason>(param.first);
}

void BattleWorld::_count(const CToy& toy)
{
    // An attacker counts with its retinue: a hero with 5 followers adds 6. For the defence,
    // ordinary buildings count, but walls, special buildings and units do not, so a test with
    // defending soldiers alone leaves that tally at zero.
    if (toy.getCamp() == CAMP_TYPE::Attacker)
        toys().setAttackerAliveCount(toys().getAttackerAliveCount() + 1 + toy.getRetinueNum());
    else if (toy.isBuilding() && !toy.isNonNormalBuilding() && !toy.isWall())
        toys().setDefenderAliveCount(toys().getDefenderAliveCount() + 1);
}

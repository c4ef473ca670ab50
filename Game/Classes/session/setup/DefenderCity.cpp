/*
 * Turns the server's set-up messages into the defender's buildings and heroes in the battle world.
 * Three of the messages only fill tables: heroes by base, heroes by tower and effects by trap
 * type. Each building record is then made into a toy, looked up in those tables and handed to the
 * world, and a hero base also notes the cell that its hero will guard. Defending heroes are placed
 * by those noted cells. Tables and counters last for one battle, until clear() empties them.
 */
#include "session/setup/DefenderCity.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/units/buildings/CBuilding.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "city/MSG_RESP_BUILDINFO_TEMP.h"
#include "core/Log.h"
#include "data/TableLookup.h"
#include "data/city/BuildingTypeIds.h"
#include "net/MessageReader.h"
#include "session/setup/BattleHeroes.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kMaxTowerRecords = 40;
constexpr size_t kMaxHeroesInTower = 3;
constexpr int kTowerSlotCodeBase = 9;
constexpr int kMaxTrapTypes = 10;
// Set-up messages that come again and again, as a damaged replay may hold, would otherwise add the town once more each
// time; so would its tables grow. A full town at the highest town hall holds some 230 buildings, walls and ornaments
// with it; a thousand is far above any, where one a cell (7,056) made each replay of such a file build 7,056 models.
constexpr size_t kMostBuildings = 1000;

// A key that is already in the table passes even when the table is full, so a listed tower can
// still take its second hero. At 1,000 entries only new keys are turned away.
template <class Table>
bool hasRoomFor(const Table& table, const typename Table::key_type& key)
{
    return table.size() < kMostBuildings || table.contains(key);
}

PitEffectData readTrapEffects(const MessageReader& record)
{
    PitEffectData data;
    for (size_t i = 0; i < data.effects.size(); ++i)
        data.effects[i] = record.i32(4 * i);
    data.maintain = record.i32(28);
    return data;
}
} // namespace

void DefenderCity::onMsgEnterHeroBase(const MessageReader& msg)
{
    // Heroes and bases are parallel arrays: the hero type ids are single bytes from offset 24, the
    // building indices 4-byte numbers from 32. The second pair is thus byte 25 with the number at
    // 36. A base that is named twice keeps its first hero.
    const auto bases = msg.records(/*first*/ 32, /*size*/ 4, std::min(msg.i32(4), kMaxBattleHeroes));
    for (size_t i = 0; i < bases.size(); ++i)
    {
        if (hasRoomFor(m_heroByBase, bases[i].i32(0)))
            m_heroByBase.emplace(bases[i].i32(0), msg.u8(24 + i));
    }
}

void DefenderCity::onMsgEnterFireTower(const MessageReader& msg)
{
    for (const MessageReader& entry : msg.records(/*first*/ 24, /*size*/ 12, std::min(msg.i32(4), kMaxTowerRecords)))
    {
        // Checked before operator[], which would itself add an empty entry for a new tower.
        if (!hasRoomFor(m_towerHeroes, entry.i32(0)))
            continue;
        std::vector<TowerHero>& heroes = m_towerHeroes[entry.i32(0)];
        // A code of 10 gives slot 1. What comes after a tower's third hero is dropped, also when
        // the same message arrives again.
        if (heroes.size() < kMaxHeroesInTower)
            heroes.push_back({.slot = entry.i32(4) - kTowerSlotCodeBase, .power = entry.i32(8)});
    }
}

void DefenderCity::onMsgPitInfo(const MessageReader& msg)
{
    // Ten type ids of 4 bytes fill the offsets 24 to 63, and the effect records start right behind
    // them at 64. Without the cap, an eleventh id would be read out of the first effect record.
    const auto effects = msg.records(/*first*/ 64, /*size*/ 32, std::min(msg.i32(4), kMaxTrapTypes));
    for (size_t i = 0; i < effects.size(); ++i)
    {
        if (hasRoomFor(m_trapEffects, msg.i32(24 + 4 * i)))
            m_trapEffects.emplace(msg.i32(24 + 4 * i), readTrapEffects(effects[i]));
    }
}

void DefenderCity::onMsgBuildInfo(const MessageReader& msg)
{
    for (const MessageReader& record : msg.records(/*first*/ 24, MSG_RESP_BUILDINFO_TEMP::kWireSize, msg.i16(6)))
    {
        // The count grows only when a building is placed, so a record that the factory refuses
        // takes up no room.
        if (m_buildingCount < kMostBuildings)
        {
            _addBuilding(MSG_RESP_BUILDINFO_TEMP::read(record));
        }
        else if (!std::exchange(m_saidFull, true))
        {
            LOG_WARNING("The defender's city has more than %zu buildings: the rest are left out.", kMostBuildings);
        }
    }
}

void DefenderCity::_addBuilding(const MSG_RESP_BUILDINFO_TEMP& info)
{
    const bool underConstruction = info.busySeconds > 0;
    CBattleToyFactory* factory = CBattleToyFactory::singleton();
    auto building =
        factory->createToy(E_TOY_TYPE::Building, info.type, info.level, CAMP_TYPE::Defender, underConstruction,
                           /*arena*/ false, /*skillLevel*/ 0);
    if (!building || !building->init(info.type, info.level, CAMP_TYPE::Defender, /*quality*/ 0, /*star*/ 0))
        return;
    // The index must be set before _stationHero and _upgradeDefence, which find the base's hero
    // and the tower's heroes by it.
    building->setIndexId(static_cast<std::uint16_t>(info.index));
    factory->bindModel(building.get(), E_TOY_TYPE::Building, eModelFlag::FollowBattleSpeed);

    CellPos cell{info.position.x, info.position.y};
    if (info.type == building_type::kHeroBase)
    {
        cell = info.position.cell();
        _stationHero(*building, cell);
    }
    else
    {
        building->setStorage(info.storage);
    }
    _upgradeDefence(*building);

    CToyManager* world = CToyManager::singleton();
    // Done before the join, which moves the building away. Walls and non-normal buildings do not
    // add to the defender's alive count.
    if (!building->isNonNormalBuilding() && info.type != building_type::kWall)
        world->setDefenderAliveCount(world->getDefenderAliveCount() + 1);
    world->joinToy(cell.x, cell.y, std::move(building));
    ++m_buildingCount;
    if (CToy::isCityCenter(info.type))
        m_cityCenter = cell;
}

// Only the tables and counters here are emptied. The toys were handed over to the world and are
// not touched.
void DefenderCity::clear()
{
    m_heroByBase.clear();
    m_towerHeroes.clear();
    m_trapEffects.clear();
    m_defendCells.clear();
    m_buildingCount = 0;
    m_heroCount = 0;
    m_saidFull = false;
}

void DefenderCity::_stationHero(const CToy& base, const CellPos& cell)
{
    const auto hero = m_heroByBase.find(base.getIndexId());
    if (hero == m_heroByBase.end())
        return;
    const CellPos middle = CBuilding::getFocusPoint(base.getTypeID(), base.getLevel());
    // A base at (10, 12) whose focus point is (2, 2) gives its hero the post (12, 14). If two
    // bases name the same hero, the first post stays.
    m_defendCells.emplace(hero->second, CellPos{cell.x + middle.x, cell.y + middle.y});
}

void DefenderCity::_upgradeDefence(CToy& building) const
{
    if (building.isTrap())
    {
        // All traps of one type share one record. The pointer leads into m_trapEffects, where a
        // std::map entry keeps its address while others are added, until clear() removes it.
        if (const PitEffectData* effects = findRecord(m_trapEffects, building.getTypeID()))
            building.setBaseInfo(effects);
    }
    else if (const auto* heroes = findRecord(m_towerHeroes, building.getIndexId()); heroes && building.isTower())
    {
        for (const TowerHero& hero : *heroes)
            building.addPassiveByHero(hero.slot, hero.power);
    }
}

void DefenderCity::onMsgDefenderHero(const MessageReader& msg)
{
    for (const MSG_BATTLE_HERO_INFO& info : readBattleHeroes(msg))
    {
        if (m_heroCount >= kMostHeroesOfACamp)
            return;
        // A hero without a post, because no base of his has been placed, is skipped and does not
        // count towards the camp's limit.
        const CellPos* post = findRecord(m_defendCells, info.heroId);
        auto hero = post ? createBattleHero(info, CAMP_TYPE::Defender, /*arena*/ false) : nullptr;
        if (!hero)
            continue;
        hero->setDefendPos(post->x, post->y);
        CBattleToyFactory::singleton()->bindModel(hero.get(), E_TOY_TYPE::Hero, eModelFlag::FollowBattleSpeed);

        CellPos cell = *post;
        CMapManager::singleton()->getLayPos(cell);
        CToyManager::singleton()->joinToy(cell.x, cell.y, std::move(hero));
        ++m_heroCount;
    }
}

/*
 * Holds the battle's records, files them by camp, picks targets among them and frees them after a
 * delay. addBattleINode creates a record, the other add methods file it, and getAttackNode
 * searches the lists of the camp it is given. deleteINode queues a record, and dealDeletedObject
 * takes it out of the lists and later frees it. m_objects is the owner; the other containers and
 * the links between records hold plain pointers, so a record has to be freed through
 * TruncateBattleVar or battleCompleted. Cell positions depend on the map given to setCurrMap.
 */
#include "legacy/GameBattlePolicy.h"

#include "legacy/NodeArea.h"
#include "player/legacy/GameObject.h"
#include "scene/map/IMap.h"
#include "scene/nodes/INode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

// The map that the older battle classes take cells on.
IMap* p_currMap = nullptr;

GameBattlePolicy* GameBattlePolicy::m_This = nullptr;

namespace
{

// The starting value for "smallest so far" searches. It has to lie above real cell distances and
// also above 10000, the share of a unit at full health.
constexpr int kFarAway = 99999;

// Coordinates and result are both cut to whole numbers: from (0, 0) to (2, 2) the distance is 2,
// not 2.83, so a reach of 2 covers it.
int distanceBetween(const engine::Point& a, const engine::Point& b)
{
    const float dx = static_cast<float>(static_cast<int>(a.x) - static_cast<int>(b.x));
    const float dy = static_cast<float>(static_cast<int>(a.y) - static_cast<int>(b.y));
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

int layerOf(const srt_BattleVar& record)
{
    return record.node->placement.kind;
}

// The kinds form a bit mask: 3 accepts a unit of kind 1 or of kind 2, and a unit of kind 0 matches
// no mask.
bool isKind(const srt_BattleVar& record, std::uint8_t kinds)
{
    return (layerOf(record) & kinds) != 0;
}

int footprintWidth(INode* node)
{
    const NodeInfo* info = node ? node->GetNodeInfo() : nullptr;
    return info ? info->width : 0;
}

} // namespace

// Forgets the pointers without deleting the records, which belong to m_objects.
void srt_BattleSort::clear()
{
    barracks.clear();
    soldiers.clear();
    heroes.clear();
    fortifications.clear();
    walls.clear();
    landMaxAttack = landMaxHP = airMaxAttack = airMaxHP = nullptr;
}

GameBattlePolicy* GameBattlePolicy::Instance()
{
    if (!m_This)
        m_This = new GameBattlePolicy();
    return m_This;
}

void GameBattlePolicy::Release()
{
    delete m_This;
}

GameBattlePolicy::GameBattlePolicy() : m_area(NodeArea::Instance()) {}

GameBattlePolicy::~GameBattlePolicy()
{
    // The records are owned here; leaving those still listed would leak them.
    for (srt_BattleVar* record : m_objects)
        delete record;
    m_This = nullptr;
}

void GameBattlePolicy::setCurrMap(IMap* map)
{
    p_currMap = map;
}

// Without a node or a map this gives a default point instead of failing, so distances measured
// from it say nothing about the real position.
engine::Point GameBattlePolicy::cellOf(INode* node) const
{
    if (!node || !p_currMap)
        return {};
    const engine::Point& position = node->getPosition();
    return p_currMap->GetCellPosition(static_cast<int>(position.x), static_cast<int>(position.y));
}

// The record is owned here but in no camp list yet. Removal looks it up by record->camp, so that
// field must agree with the camp passed to the add methods.
srt_BattleVar* GameBattlePolicy::addBattleINode(INode* node)
{
    auto* record = new srt_BattleVar();
    record->node = node;
    m_objects.insert(record);
    return record;
}

void GameBattlePolicy::addBattleBuilding(E_Game_Camp_State camp, srt_BattleVar* record)
{
    if (record)
        sortOf(camp).fortifications.insert(record);
}

void GameBattlePolicy::addBattleWall(E_Game_Camp_State camp, srt_BattleVar* record)
{
    if (record)
        sortOf(camp).walls.insert(record);
}

void GameBattlePolicy::addBattleSoldier(E_Game_Camp_State camp, Building* barrack, srt_BattleVar* record)
{
    if (!record)
        return;
    // A soldier is filed twice, by record and under its barrack. Both entries have to be added and
    // removed together, as delBattleSort does.
    srt_BattleSort& sort = sortOf(camp);
    sort.soldiers[record] = barrack;
    sort.barracks[barrack].insert(record);
}

void GameBattlePolicy::addBattleHero(E_Game_Camp_State, Building*, srt_BattleVar*) {}

void GameBattlePolicy::addTrapObject(E_Game_Camp_State, srt_BattleVar* record)
{
    if (record)
        m_traps.insert(record);
}

void GameBattlePolicy::delTrapObject(E_Game_Camp_State, srt_BattleVar* record)
{
    if (record)
        m_traps.erase(record);
}

int GameBattlePolicy::getBuildingNum(E_Game_Camp_State camp) const
{
    // Walls are kept in a list of their own and do not count, so a camp with nothing but walls
    // left has 0 buildings, which ends an arena battle.
    return static_cast<int>(sortOf(camp).fortifications.size());
}

// Tells whether a living soldier is left, as 1 or 0; it is not a count, and heroes are left out.
int GameBattlePolicy::getObjectNum(E_Game_Camp_State camp) const
{
    const auto& soldiers = sortOf(camp).soldiers;
    return std::any_of(soldiers.begin(), soldiers.end(), [](const auto& entry) { return entry.first->isLiving(); }) ? 1
                                                                                                                    : 0;
}

srt_BattleVar* GameBattlePolicy::GetBattleVar(Hero* hero) const
{
    // The node's data is compared with the hero by address alone. Just the attackers' heroes are
    // searched.
    for (const auto& [record, building] : sortOf(E_Camp_Attacker).heroes)
        if (record->node && static_cast<const void*>(record->node->GetData()) == static_cast<const void*>(hero))
            return record;
    return nullptr;
}

Building* GameBattlePolicy::GetBarrackFromSoldier(E_Game_Camp_State camp, srt_BattleVar* record) const
{
    const auto& soldiers = sortOf(camp).soldiers;
    const auto found = soldiers.find(record);
    return found == soldiers.end() ? nullptr : found->second;
}

// Target choice

srt_BattleVar* GameBattlePolicy::getAttackNode(E_Game_Camp_State camp, const T_PolicyParameter* parameter,
                                               const engine::Point* cell)
{
    if (!parameter)
        return nullptr;
    const T_PolicyParameter& question = *parameter;
    INode* attacker = question.attacker;
    const bool ground = (question.targetKinds & T_PolicyParameter::kGround) != 0;
    // Flags of 0 mean no restriction, so each group is allowed.
    const auto allows = [&question](std::uint8_t flag) { return question.flags == 0 || (question.flags & flag); };
    const BattleUnitMap& soldiers = sortOf(camp).soldiers;
    int best = kFarAway;
    srt_BattleVar* found = nullptr;
    switch (question.policy)
    {
    // The three searches share best, so a later one returns a record just when it is nearer than
    // what came before. With a soldier at 5, a hero at 7 gives null and the soldier stays; a
    // building at 3 then replaces it. That is why a hero that was found can be preferred without
    // comparing again.
    case 0:
    {
        srt_BattleVar* soldier = nullptr;
        srt_BattleVar* hero = nullptr;
        if (allows(T_PolicyParameter::kSoldiers))
            soldier =
                getBaseSoldier(attacker, soldiers, question.targetKinds, question.minRange, question.maxRange, &best);
        if (allows(T_PolicyParameter::kHeroes))
            hero = getHeroNode(attacker, camp, question.targetKinds, question.minRange, question.maxRange, &best);
        found = hero ? hero : soldier;
        if (ground && allows(T_PolicyParameter::kBuildings))
            if (srt_BattleVar* building = getBuildingNode(attacker, camp, question.maxRange, &best))
                found = building;
        break;
    }
    case 1:
        found = getBaseSoldier(attacker, soldiers, question.targetKinds, question.minRange, question.maxRange, &best);
        break;
    case 2:
        found = getHeroNode(attacker, camp, question.targetKinds, question.minRange, question.maxRange, &best);
        break;
    case 3:
        found = ground ? getResourceNode(attacker, camp, question.maxRange) : nullptr;
        break;
    case 4:
        found = ground ? getDefendNode(attacker, camp, question.maxRange) : nullptr;
        break;
    case 5:
    case 255:
        found = ground ? getWallNode(attacker, camp, question.maxRange, cell) : nullptr;
        break;
    case 6:
        found = ground ? getBuildingNode(attacker, camp, question.maxRange, &best) : nullptr;
        break;
    // Searches for air units whatever kinds the question names.
    case 7:
        found =
            getBaseSoldier(attacker, soldiers, T_PolicyParameter::kAir, question.minRange, question.maxRange, &best);
        break;
    // Here best holds a share of health, not a distance. A soldier at 4000 loses to a hero at
    // 2500, while a hero at 6000 is not returned and the soldier is kept.
    case 11:
    {
        srt_BattleVar* soldier = getSoldierMinHP(attacker, soldiers, question.targetKinds, question.maxRange, &best);
        srt_BattleVar* hero = getHeroMinHP(attacker, camp, question.targetKinds, question.maxRange, &best);
        found = hero ? hero : soldier;
        break;
    }
    default:
        break;
    }
    // The searches apply different tests, some isLiving and some isStanding, so the result is
    // checked once more for all policies.
    return found && found->isLiving() ? found : nullptr;
}

namespace
{

// The attacker's cell, moved to the nearest cell of a wide attacker's footprint for each target.
class AttackerCell
{
public:
    // A null attacker has a footprint width of 0 and so counts as narrow.
    AttackerCell(const NodeArea& area, INode* attacker, engine::Point cell)
        : m_area(area), m_attacker(attacker), m_cell(cell), m_wide(footprintWidth(attacker) > 1)
    {
    }

    int distanceTo(const engine::Point& target)
    {
        // A wide attacker's cell is worked out again for each target; the cell from the
        // constructor matters just for narrow ones.
        if (m_wide)
            m_cell = m_area.getNodeCell(&target, m_attacker);
        return distanceBetween(m_cell, target);
    }

private:
    const NodeArea& m_area;
    INode* m_attacker;
    engine::Point m_cell;
    bool m_wide;
};

} // namespace

// Takes the first soldier within reach, not the nearest of all. With a reach of 4 and soldiers at
// 9, 3 and 1 in map order, 9 is noted, 3 replaces it and ends the loop, and 1 is never seen. If
// none is within reach, the nearest one beyond it is returned, so a result does not mean that the
// target can be hit. Soldiers closer than minRange are skipped.
srt_BattleVar* GameBattlePolicy::getBaseSoldier(INode* attacker, const BattleUnitMap& soldiers, std::uint8_t kinds,
                                                int minRange, int maxRange, int* best)
{
    AttackerCell from(*m_area, attacker, cellOf(attacker));
    srt_BattleVar* chosen = nullptr;
    for (const auto& [record, barrack] : soldiers)
    {
        if (!record->node || !record->isLiving() || !isKind(*record, kinds))
            continue;
        const int distance = from.distanceTo(cellOf(record->node));
        if (distance < minRange)
            continue;
        if (distance < *best)
        {
            chosen = record;
            *best = distance;
        }
        if (distance <= maxRange)
            break;
    }
    return chosen;
}

// Walks like getBaseSoldier, but over the heroes that are standing. When best already holds a
// soldier's distance, a hero within reach but no nearer ends the loop and the result is null.
srt_BattleVar* GameBattlePolicy::getHeroNode(INode* attacker, E_Game_Camp_State camp, std::uint8_t kinds, int minRange,
                                             int maxRange, int* best)
{
    AttackerCell from(*m_area, attacker, cellOf(attacker));
    srt_BattleVar* chosen = nullptr;
    for (const auto& [record, building] : sortOf(camp).heroes)
    {
        if (!record->node || !record->isStanding() || !isKind(*record, kinds))
            continue;
        const int distance = from.distanceTo(cellOf(record->node));
        if (distance < minRange)
            continue;
        if (distance < *best)
        {
            chosen = record;
            *best = distance;
        }
        if (distance <= maxRange)
            break;
    }
    return chosen;
}

namespace
{

// The nearest of some buildings, stopping at the first within reach.
template <class Accept>
srt_BattleVar* nearestBuilding(const NodeArea& area, const engine::Point& from, const std::set<srt_BattleVar*>& list,
                               int maxRange, int* best, Accept accept)
{
    srt_BattleVar* chosen = nullptr;
    for (srt_BattleVar* record : list)
    {
        if (!record->node || !accept(*record))
            continue;
        // The distance runs to the cell that getNodeCell gives for the building as seen from the
        // attacker, so a large building is not measured from one fixed cell. The attacker's own
        // width plays no part here.
        const engine::Point target = area.getNodeCell(&from, record->node);
        const int distance = distanceBetween(from, target);
        if (distance < *best)
        {
            chosen = record;
            *best = distance;
        }
        if (distance <= maxRange)
            break;
    }
    return chosen;
}

} // namespace

srt_BattleVar* GameBattlePolicy::getBuildingNode(INode* attacker, E_Game_Camp_State camp, int maxRange, int* best)
{
    return nearestBuilding(*m_area, cellOf(attacker), sortOf(camp).fortifications, maxRange, best,
                           [](const srt_BattleVar& record) { return record.isLiving(); });
}

srt_BattleVar* GameBattlePolicy::getDefendNode(INode* attacker, E_Game_Camp_State camp, int maxRange)
{
    // A private best, as this policy is not compared with other searches.
    int best = kFarAway;
    return nearestBuilding(
        *m_area, cellOf(attacker), sortOf(camp).fortifications, maxRange, &best,
        [](const srt_BattleVar& record) { return record.category == srt_BattleVar::kDefence && record.isStanding(); });
}

srt_BattleVar* GameBattlePolicy::getWallNode(INode* attacker, E_Game_Camp_State camp, int maxRange,
                                             const engine::Point* cell)
{
    const auto& walls = sortOf(camp).walls;
    // With a cell given, the answer is the standing wall on that very cell or nothing; the range
    // is not looked at and no other wall is offered instead.
    if (cell)
    {
        INode* standing =
            p_currMap ? p_currMap->GetNodeByCell(0, static_cast<int>(cell->x), static_cast<int>(cell->y)) : nullptr;
        if (!standing)
            return nullptr;
        for (srt_BattleVar* record : walls)
            if (record->node == standing && record->isStanding())
                return record;
        return nullptr;
    }
    int best = kFarAway;
    return nearestBuilding(*m_area, cellOf(attacker), walls, maxRange, &best,
                           [](const srt_BattleVar& record) { return record.isStanding(); });
}

srt_BattleVar* GameBattlePolicy::getResourceNode(INode*, E_Game_Camp_State, int)
{
    return nullptr;
}

namespace
{

// The share of its maximum hit points that a unit has left, in ten-thousandths; none for a unit without a maximum.
std::optional<int> healthShare(const srt_BattleVar& record)
{
    // A zero maximum would divide by zero; such a unit is skipped.
    if (record.maxHP == 0)
        return std::nullopt;
    // With 200 of 200 hit points and 50 damage the share is 150 / 200, or 7500. Dividing as double
    // keeps the fraction that whole numbers would cut to 0.
    return static_cast<int>(static_cast<double>(record.hp - record.damage) / record.maxHP * 10000);
}

} // namespace

// Goes through all soldiers without stopping early, since the weakest may come last. Unlike the
// distance searches it drops units beyond maxRange. Between equal shares the first one stays, and
// best must start above 10000 or a unit at full health could not be chosen.
srt_BattleVar* GameBattlePolicy::getSoldierMinHP(INode* attacker, const BattleUnitMap& soldiers, std::uint8_t kinds,
                                                 int maxRange, int* best)
{
    AttackerCell from(*m_area, attacker, cellOf(attacker));
    srt_BattleVar* chosen = nullptr;
    for (const auto& [record, barrack] : soldiers)
    {
        if (!record->node || !record->isStanding() || !isKind(*record, kinds))
            continue;
        if (from.distanceTo(cellOf(record->node)) > maxRange)
            continue;
        const std::optional<int> share = healthShare(*record);
        if (share && *share < *best)
        {
            chosen = record;
            *best = *share;
        }
    }
    return chosen;
}

srt_BattleVar* GameBattlePolicy::getHeroMinHP(INode* attacker, E_Game_Camp_State camp, std::uint8_t kinds, int maxRange,
                                              int* best)
{
    return getSoldierMinHP(attacker, sortOf(camp).heroes, kinds, maxRange, best);
}

// Here best is a floor to be exceeded, so the caller has to start it low, for example at 0;
// starting from kFarAway would rule out nearly everything.
srt_BattleVar* GameBattlePolicy::getMaxAttackNode(INode* attacker, const BattleUnitMap& soldiers, std::uint8_t kinds,
                                                  int maxRange, int* best)
{
    AttackerCell from(*m_area, attacker, cellOf(attacker));
    srt_BattleVar* chosen = nullptr;
    for (const auto& [record, barrack] : soldiers)
    {
        if (!record->node || !record->isStanding() || !isKind(*record, kinds))
            continue;
        if (from.distanceTo(cellOf(record->node)) > maxRange)
            continue;
        if (record->attack > *best)
        {
            chosen = record;
            *best = record->attack;
        }
    }
    return chosen;
}

// Strongest units

void GameBattlePolicy::pickMost(E_Game_Camp_State camp, int layer, bool byAttack, srt_BattleVar* srt_BattleSort::*slot)
{
    srt_BattleSort& sort = sortOf(camp);
    // Without soldiers the slot keeps its old value, so a caller that needs it emptied must do
    // that first, as forgetMost does.
    if (sort.soldiers.empty())
        return;
    srt_BattleVar* chosen = nullptr;
    int most = 0;
    for (const auto& [record, barrack] : sort.soldiers)
    {
        // The layer must match exactly here, unlike the mask test in isKind. A value of 0 is not
        // picked, because most starts at 0 and has to be exceeded; if no unit qualifies, the slot
        // becomes null.
        if (!record->node || layerOf(*record) != layer)
            continue;
        const int value = byAttack ? record->attack : record->maxHP;
        if (value > most)
        {
            most = value;
            chosen = record;
        }
    }
    sort.*slot = chosen;
}

void GameBattlePolicy::getLandMaxHP(E_Game_Camp_State camp)
{
    pickMost(camp, 1, false, &srt_BattleSort::landMaxHP);
}

void GameBattlePolicy::getAirMaxHP(E_Game_Camp_State camp)
{
    pickMost(camp, 2, false, &srt_BattleSort::airMaxHP);
}

void GameBattlePolicy::getLandMaxAttack(E_Game_Camp_State camp)
{
    pickMost(camp, 1, true, &srt_BattleSort::landMaxAttack);
}

void GameBattlePolicy::getAirMaxAttack(E_Game_Camp_State camp)
{
    pickMost(camp, 2, true, &srt_BattleSort::airMaxAttack);
}

// Compares the picks already stored in the slots, so getLandMaxHP and getAirMaxHP have to run
// first. A tie goes to the air unit: 500 against 500 returns airMaxHP. With both slots empty the
// result is null.
srt_BattleVar* GameBattlePolicy::getMaxHP(E_Game_Camp_State camp) const
{
    const srt_BattleSort& sort = sortOf(camp);
    const int land = sort.landMaxHP ? sort.landMaxHP->maxHP : 0;
    const int air = sort.airMaxHP ? sort.airMaxHP->maxHP : 0;
    return land > air ? sort.landMaxHP : sort.airMaxHP;
}

srt_BattleVar* GameBattlePolicy::getMaxAttack(E_Game_Camp_State camp) const
{
    const srt_BattleSort& sort = sortOf(camp);
    const int land = sort.landMaxAttack ? sort.landMaxAttack->attack : 0;
    const int air = sort.airMaxAttack ? sort.airMaxAttack->attack : 0;
    return land > air ? sort.landMaxAttack : sort.airMaxAttack;
}

// Replaces a record that holds a slot by the next strongest. The new pick goes through the camp's
// soldiers again and does not exclude the record, so it must be out of that list before the call
// or it may be chosen once more.
void GameBattlePolicy::forgetMost(srt_BattleVar* record, bool byAttack, srt_BattleVar* srt_BattleSort::*land,
                                  srt_BattleVar* srt_BattleSort::*air)
{
    if (!record)
        return;
    const auto camp = static_cast<E_Game_Camp_State>(record->camp);
    srt_BattleSort& sort = sortOf(camp);
    if (sort.*land == record)
    {
        sort.*land = nullptr;
        pickMost(camp, 1, byAttack, land);
    }
    else if (sort.*air == record)
    {
        sort.*air = nullptr;
        pickMost(camp, 2, byAttack, air);
    }
}

void GameBattlePolicy::delMaxHP(srt_BattleVar* record)
{
    forgetMost(record, false, &srt_BattleSort::landMaxHP, &srt_BattleSort::airMaxHP);
}

void GameBattlePolicy::delMaxAttack(srt_BattleVar* record)
{
    forgetMost(record, true, &srt_BattleSort::landMaxAttack, &srt_BattleSort::airMaxAttack);
}

// Barrack alerts

void GameBattlePolicy::addAlertBarrack(Building* barrack, std::uint8_t radius)
{
    m_alertBarracks[barrack] = radius;
    // Creates an empty foe list if there is none. addAlertFoeman walks m_foemen, so without this
    // entry the barrack would be passed over there.
    m_foemen[barrack];
}

void GameBattlePolicy::BarrackAlert(Building* barrack)
{
    const auto alert = m_alertBarracks.find(barrack);
    if (alert == m_alertBarracks.end() || !p_currMap)
        return;
    const BuildingBaseInfo* info = barrack->GetBaseInfo();
    if (!info)
        return;
    // For size 4 and extra 1 the half is 3, so a barrack at (10, 20) has its centre at (13, 23),
    // and an alert radius of 5 gives a reach of 8.
    const int half = static_cast<int>(info->size * 0.5 + info->extra);
    const engine::Point centre(static_cast<float>(barrack->GetX() + half), static_cast<float>(barrack->GetY() + half));
    const int reach = alert->second + half;
    // Units are added and not taken out when they walk away; they stay until clearAlertFoeman runs
    // or their record is freed.
    auto& foes = m_foemen[barrack];
    const srt_BattleSort& defenders = sortOf(E_Camp_Defender);
    for (const BattleUnitMap* units : {&defenders.soldiers, &defenders.heroes})
        for (const auto& [record, building] : *units)
            if (record->node && record->isStanding() &&
                distanceBetween(centre, p_currMap->GetNodeCellPostion(record->node)) <= reach)
                foes[record] = nullptr;
}

// The reverse of BarrackAlert: one foe is tested against each listed barrack, and the record is
// filed with those whose reach covers the foe's cell.
void GameBattlePolicy::addAlertFoeman(Building* foe, srt_BattleVar* record)
{
    if (!foe || !foe->GetNode() || !record || !p_currMap)
        return;
    const engine::Point foeCell = p_currMap->GetNodeCellPostion(foe->GetNode());
    for (auto& [barrack, foes] : m_foemen)
    {
        INode* node = barrack ? barrack->GetNode() : nullptr;
        const NodeInfo* info = node ? node->GetNodeInfo() : nullptr;
        if (!info)
            continue;
        // Halves are cut to whole cells: a width of 3 gives 1, so a radius of 5 makes a reach of
        // 6. The width alone extends the reach, also vertically.
        const int halfWidth = static_cast<int>(info->width * 0.5);
        const int halfHeight = static_cast<int>(info->height * 0.5);
        const engine::Point cell = p_currMap->GetNodeCellPostion(node);
        const engine::Point centre(cell.x + static_cast<float>(halfWidth), cell.y + static_cast<float>(halfHeight));
        const auto radius = m_alertBarracks.find(barrack);
        const int reach = (radius == m_alertBarracks.end() ? 0 : radius->second) + halfWidth;
        if (distanceBetween(centre, foeCell) <= reach)
            foes[record] = nullptr;
    }
}

void GameBattlePolicy::clearAlertFoeman()
{
    // Empties the lists but keeps the barracks as keys, so they go on receiving foes.
    for (auto& [barrack, foes] : m_foemen)
        foes.clear();
}

bool GameBattlePolicy::getTrapDetonate(srt_BattleVar* trap, std::uint8_t x, std::uint8_t y) const
{
    if (!trap || !trap->node)
        return false;
    const int range = trap->config ? trap->config->triggerRange : 0;
    const NodeInfo* info = trap->node->GetNodeInfo();
    const int dx = trap->node->placement.cellX - x;
    const int dy = trap->node->placement.cellY - y;
    // A negative difference means the unit is past the trap's own cell, on the side where its
    // footprint extends, so the size is added there. A trap at x 10 with width 2 and range 1
    // covers x from 9 to 13.
    const int across = dx < 0 ? range + (info ? info->width : 0) : range;
    const int down = dy < 0 ? range + (info ? info->height : 0) : range;
    return std::abs(dx) <= across && std::abs(dy) <= down;
}

// Buffs of hero-bound buildings

void GameBattlePolicy::releaseBuff(_BindHeroLevelInfo_& entry, float factor)
{
    // Undoes the buff by dividing: with a factor of 1.2 the multiplier went from 1 to 1.2 and
    // returns to 1. A factor of 0 could not be divided out, so casting uses 0.01 in size instead
    // and this must mirror it: 1 became -0.01, and dividing by -0.01 gives 1 again.
    float& multiplier = entry.buffed->multipliers[0];
    if (factor == 0)
        factor = multiplier > 0 ? 0.01f : -0.01f;
    else if (factor < 0 && multiplier > 0)
        factor = -factor;
    multiplier /= factor;
    entry.buffed = nullptr;
}

// Keeps the buff on whatever the building currently targets, with entry.buffed remembering who
// carries it. The factor is worked out from percent at each call, also for taking the buff off, so
// percent must not change while a target is buffed.
void GameBattlePolicy::BuildingCastBuffer(srt_BattleVar* record, bool remove)
{
    const auto found = m_boundBuildings.find(record);
    if (!record || found == m_boundBuildings.end() || found->second.percent == 0)
        return;
    _BindHeroLevelInfo_& entry = found->second;
    const float factor = 1 + entry.percent * 0.01f;
    if (remove)
    {
        if (entry.buffed)
            releaseBuff(entry, factor);
        return;
    }
    // Without this return, repeated calls on the same target would multiply again, 1.2 and then
    // 1.44.
    if (record->target == entry.buffed)
        return;
    // The old target is restored before the new one is checked, so it loses the buff even when the
    // new target is null or dead. buffed is then null and the next call can try again.
    if (entry.buffed)
        releaseBuff(entry, factor);
    srt_BattleVar* target = record->target;
    if (!target || !target->isLiving())
        return;
    float& multiplier = target->multipliers[0];
    float scale = factor;
    if (scale == 0)
        scale = multiplier < 0 ? 0.01f : -0.01f;
    else if (scale < 0 && multiplier < 0)
        scale = -scale;
    multiplier *= scale;
    entry.buffed = target;
}

// Deletion

void GameBattlePolicy::deleteINode(srt_BattleVar* record)
{
    if (!record)
        return;
    // Both links are cut even for a record that the next test decides to keep.
    record->target = nullptr;
    record->link = nullptr;
    // Outside the attacker's camp, a record with a negative category stays in the battle unless it
    // carries kDeleteAlways.
    if (record->camp != E_Camp_Attacker && record->category < 0 && !(record->flags & srt_BattleVar::kDeleteAlways))
        return;
    // A record deleted twice would be queued twice and freed twice.
    const auto queued = [record](const std::list<srt_BattleVar*>& list) {
        return std::find(list.begin(), list.end(), record) != list.end();
    };
    if (!queued(m_pending) && !queued(m_deleted))
        m_pending.push_back(record);
}

// Works in two stages: pending records leave their camp lists now, and those removed more than 50
// frames ago are freed. A record taken out at frame 100 is freed at 151, and until then pointers
// to it remain valid. Returns true if a wall was among the records taken out.
bool GameBattlePolicy::dealDeletedObject(int now)
{
    bool changed = false;
    for (srt_BattleVar* record : m_pending)
    {
        // The call needs its own statement: inside the || it would be skipped once changed is
        // true, and later records would stay in the lists.
        const bool wall = delBattleSort(record);
        changed = changed || wall;
        record->deletedAt = static_cast<std::uint32_t>(now);
        m_deleted.push_back(record);
    }
    m_pending.clear();
    // Records are appended with the current frame, so the front is the oldest and the loop can
    // stop at the first one that is too recent.
    while (!m_deleted.empty() && static_cast<std::uint32_t>(now) - m_deleted.front()->deletedAt > 50)
    {
        srt_BattleVar* record = m_deleted.front();
        m_deleted.pop_front();
        TruncateBattleVar(record);
    }
    return changed;
}

bool GameBattlePolicy::delBattleSort(srt_BattleVar* record)
{
    if (!record)
        return false;
    srt_BattleSort& sort = sortOf(static_cast<E_Game_Camp_State>(record->camp));
    switch (record->category)
    {
    case srt_BattleVar::kHero:
        sort.heroes.erase(record);
        return false;
    case srt_BattleVar::kSoldier:
    {
        const auto soldier = sort.soldiers.find(record);
        if (soldier != sort.soldiers.end())
        {
            // The barrack is read through the iterator, so this has to come before the soldier's
            // own entry is erased.
            sort.barracks[soldier->second].erase(record);
            sort.soldiers.erase(soldier);
        }
        return false;
    }
    default:
        // Other categories may be a building or a wall, so both lists are tried; true is returned
        // just for a wall.
        if (sort.fortifications.erase(record))
            return false;
        return sort.walls.erase(record) > 0;
    }
}

// Removes the record from each place that may still point to it, in both camps whatever its camp
// field says. A strongest-unit slot is set to null without a new pick; delMaxHP and delMaxAttack
// are the ones that choose a successor.
void GameBattlePolicy::forget(srt_BattleVar* record)
{
    for (srt_BattleSort& sort : m_sorts)
    {
        for (srt_BattleVar** slot : {&sort.landMaxAttack, &sort.landMaxHP, &sort.airMaxAttack, &sort.airMaxHP})
            if (*slot == record)
                *slot = nullptr;
        for (auto& [barrack, soldiers] : sort.barracks)
            soldiers.erase(record);
        sort.soldiers.erase(record);
        sort.heroes.erase(record);
        sort.fortifications.erase(record);
        sort.walls.erase(record);
    }
    for (auto& [barrack, foes] : m_foemen)
        foes.erase(record);
    m_traps.erase(record);
    m_boundBuildings.erase(record);
    // A building whose buffed target goes away must forget it, or BuildingCastBuffer would later
    // divide the multiplier of a freed record.
    for (auto& [building, entry] : m_boundBuildings)
        if (entry.buffed == record)
            entry.buffed = nullptr;
    for (srt_BattleVar* other : m_objects)
    {
        if (other->target == record)
            other->target = nullptr;
        if (other->link == record)
            other->link = nullptr;
    }
    m_pending.remove(record);
    m_deleted.remove(record);
}

void GameBattlePolicy::TruncateBattleVar(srt_BattleVar* record)
{
    // The lookup compares the pointer without reading through it, so null, an unknown record or
    // one already freed ends here.
    if (!m_objects.erase(record))
        return;
    // A freed record left in the other lists would be read after it is gone.
    forget(record);
    delete record;
}

void GameBattlePolicy::battleCompleted()
{
    // Records that are queued, deleted or traps are in m_objects too, so this loop frees each one
    // once and the other containers just need clearing. Pointers kept elsewhere are invalid
    // afterwards.
    for (srt_BattleVar* record : m_objects)
        delete record;
    m_objects.clear();
    m_alertBarracks.clear();
    m_foemen.clear();
    m_traps.clear();
    for (srt_BattleSort& sort : m_sorts)
        sort.clear();
    m_boundBuildings.clear();
    m_pending.clear();
    m_deleted.clear();
}

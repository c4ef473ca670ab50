// Sets up a battle the way a session does, with no window, and records how it goes. Only one may exist at a time.
// The tables load once in a process, so all the worlds of a test use the same ones.
#pragma once

#include "battle/units/CHeroToy.h"
#include "battle/units/CToy.h"
#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "battle/world/BattleStateHash.h"
#include "battle/world/CConsortiaFlag.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "support/battle/FixtureIds.h"

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

struct HeroSpec
{
    int heroId = fixture::kCleaver;
    int level = 1;
    int skillLevel = 1;
    int tacticId = 0;
    int passiveId = 0;
    int soldierId = fixture::kSwordsman;
    int soldierCount = 0;
    std::optional<E_LAY_TROOP> layMode = std::nullopt; // Set before the hero's troop is given.
};

class BattleWorld : private IToyManagerListener
{
public:
    // The content root of the fixture tables.
    static std::string fixtureTables();

    // `tableRoots` hold "resource/xml" and are searched before the sample content.
    explicit BattleWorld(std::vector<std::string> tableRoots = {fixtureTables()});
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;
    ~BattleWorld() override;

    CToyManager& toys() const { return *CToyManager::singleton(); }
    CMapManager& map() const { return *CMapManager::singleton(); }

    // A unit of level 1 with its AI and a model, for a test to adjust before it joins.
    std::unique_ptr<CToy> make(E_TOY_TYPE kind, int typeId, CAMP_TYPE camp) const;
    std::unique_ptr<CToy> makeHero(const HeroSpec& spec, CAMP_TYPE camp, bool arena = false) const;

    // These join at once, and count the unit for the battle's end.
    CToy* join(std::unique_ptr<CToy> toy, const CellPos& cell);
    CToy* addBuilding(int typeId, const CellPos& cell, int storage = 0);
    CToy* addSoldier(int typeId, CAMP_TYPE camp, const CellPos& cell);
    CToy* addHero(const HeroSpec& spec, CAMP_TYPE camp, const CellPos& cell);

    // As the player's tap does: the attacking hero joins half a second later.
    CToy* deployHero(const HeroSpec& spec, const CellPos& cell);
    void castSpell(int strategyId, const CellPos& cell);
    void plantFlag(int skillId, const CellPos& cell);

    // The first step starts the battle, which reseeds the random source.
    void step(int count = 1);
    void runFor(int ms) { step(ms / kBattleStepMs); }

    // False when the condition does not hold within `ms`.
    bool runUntil(const std::function<bool()>& condition, int ms);

    // Of every step so far.
    std::uint64_t hash() const { return m_hash.value(); }
    std::optional<BattleOverReason> outcome() const { return m_outcome; }

    // The first value of each event of that kind so far.
    std::vector<int> reported(eEVENT event) const;

private:
    void onToyManageEvent(eEVENT event, ToyParam& param) override;
    void _count(const CToy& toy);

    std::list<CConsortiaFlag> m_flags;
    std::vector<std::pair<eEVENT, ToyParam>> m_events;
    std::optional<BattleOverReason> m_outcome;
    BattleStateHash m_hash;
    bool m_started = false;
};

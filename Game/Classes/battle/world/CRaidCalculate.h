// The running result of a raid: loot, destroy percent and stars. The world owns it and feeds it joins, hits and deaths.
#pragma once

#include "battle/BattleTypes.h"

#include <array>
#include <map>

class CToyManager;

// What can be looted from one building.
struct LootRecord
{
    int indexId = 0; // The building's index in the defender's city.
    int remaining = 0;
    int lootable = 0;
};

// By the building's running id.
using LootRecords = std::map<int, LootRecord>;

class CRaidCalculate
{
public:
    explicit CRaidCalculate(CToyManager& world) : m_world(world) {}

    // Selects the loot share of a chosen opponent in place of that of a random one.
    void init(bool appointed) { m_appointed = appointed; }
    void reset();

    void addBuildInfo(const CToy* building);
    void onHpChange(int oldHp, const CToy* building);
    void onToyDead(const CToy* building);

    const LootRecords& getResource(E_RESOURCE_TYPE type) const;
    int getCurStorageTotal(E_RESOURCE_TYPE type) const;
    int getLostTotal(E_RESOURCE_TYPE type) const;
    int getDestroyPercent() const;
    int getStars() const { return m_stars; }
    bool isCityCenterDestroy() const { return m_cityCenterDestroyed; }

private:
    struct Loot
    {
        int lootable = 0;
        int looted = 0;
        LootRecords records;
    };

    Loot* _findLoot(E_RESOURCE_TYPE type);
    const Loot& _loot(E_RESOURCE_TYPE type) const;
    void _awardStars(int weightBefore, bool cityCenterFell);
    void onAddStar();

    CToyManager& m_world;
    std::array<Loot, 2> m_loot;
    int m_totalWeight = 0;
    int m_destroyedWeight = 0;
    int m_stars = 0;
    bool m_cityCenterDestroyed = false;
    bool m_appointed = false;
};

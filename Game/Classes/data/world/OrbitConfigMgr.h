// The world map: its areas and venues, their income, events and reward brackets (the four bossdom files).
#pragma once

#include "data/TableTypes.h"

#include <array>
#include <map>
#include <string>
#include <vector>

struct VenueConfig
{
    int venueId = 0;
    int venueType = 0;
    int resourceType = 0;
};

struct AreaConfig
{
    int areaId = 0;
    int thLv = 0; // the town hall level that it needs
    int unlockFightValue = 0;
    // Stays 0 when the area's row names no limit; such an area adds nothing to
    // m_venueMaxByThLevel.
    int venueMax = 0;
    std::map<int, VenueConfig> venues;
    NumberValue unlockCost;
};

struct VenueIncome
{
    int occupyStreet = 0; // venues held
    int income = 0;
    int capacity = 0;
};

struct VenueBusines
{
    int item = 0;
    // The running total, not the number in the file. A row's own weight is this minus the previous
    // row's, unless the row had none.
    int weight = 0; // cumulative
    std::string textId;
    std::string iconAddress;
};

struct FreezeEvent
{
    int item = 0;
    int weight = 0; // cumulative
    int wayType = 0;
    std::string textId;
    std::string textInfo;
    std::string iconAddress;
    std::string wayTypeIcon;
};

struct BusinesPve
{
    int fightBase = 0;
    NumberValue pveFightValue;
};

struct RewardPvp
{
    int point = 0;
    // Indexes run one below the attribute names: rewards[0] comes from Reward1, and drops[0] from
    // Drop1.
    std::array<std::vector<NumberValue>, 3> rewards;
    std::array<RewardTriple, 3> drops;
};

class OrbitConfigMgr
{
public:
    static OrbitConfigMgr* singleton();
    void init();

    const AreaConfig* getAreaConfig(int areaId) const;
    const std::map<int, AreaConfig>& getAllAreaConfig() const { return m_areas; }
    const VenueConfig* getVenueConfig(int venueId) const;
    const VenueIncome* getVenueIncome(int resourceType, int held) const;
    const FreezeEvent* getFreezeEvent(int item) const;
    const VenueBusines* getVenueBusines(int item) const;
    const RewardPvp* getRewardPvp(int points) const;
    int getVenueMax(int thLevel) const;

private:
    void loadBossdom();
    void loadBossdomEarnings();
    void loadBossdomMap();
    void loadBossdomPvp();

    std::map<int, AreaConfig> m_areas;
    // By resource type, then by the number of venues held.
    std::map<int, std::map<int, VenueIncome>> m_incomeByResource;
    std::vector<FreezeEvent> m_freezeEvents;
    // Kept in the order of loading, which the cumulative weights depend on; sorting by another
    // field would make them meaningless.
    std::vector<VenueBusines> m_businesses;
    std::vector<BusinesPve> m_businessPves;
    // Must stay an ordered map: getVenueMax() takes the last entry as the highest level.
    std::map<int, int> m_venueMaxByThLevel;
    // Must change together with m_areas, since getVenueConfig() follows each id found here without
    // checking that the area exists.
    std::map<int, int> m_areaIdByVenue;
    std::vector<RewardPvp> m_pvpRewards;
};

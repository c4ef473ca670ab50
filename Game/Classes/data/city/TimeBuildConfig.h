// The arena's reward buildings: which rank may have which, and the resource bonus of each (build_attadd.xml).
#pragma once

#include <map>
#include <vector>

class TableRow;

struct TimeBuildReward
{
    int buildId = 0;
    int attType = 0;
    int addNum = 0; // percent
};

class TimeBuildConfig
{
public:
    static TimeBuildConfig* singleton();
    void loadTimeBuildConfig();

    // 0 when the rank earns none.
    int getBuildingId(int rank) const;
    int getAttributeAdd(int buildingId) const;

private:
    struct RankLimit
    {
        int rankBegin = 0;
        int rankEnd = 0;
        int buildId = 0;
    };

    void _loadEffects(const TableRow& group);
    void _loadLimits(const TableRow& group);

    std::map<int, TimeBuildReward> m_rewards;
    std::vector<RankLimit> m_limits;
};

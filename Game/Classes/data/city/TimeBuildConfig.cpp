/*
 * Reads two kinds of group from one table: bonuses, stored by building id, and rank ranges, kept
 * as a list in table order. A caller gets from a rank to a building with getBuildingId and from
 * there to its bonus with getAttributeAdd.
 */
#include "data/city/TimeBuildConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

TimeBuildConfig* TimeBuildConfig::singleton()
{
    return loadedOnce(&TimeBuildConfig::loadTimeBuildConfig);
}

void TimeBuildConfig::loadTimeBuildConfig()
{
    const TableFile file("resource/xml/build_attadd.xml", "TimeBuildConfig");
    for (const TableRow& group : file.root().children("Effect"))
        _loadEffects(group);
    for (const TableRow& group : file.root().children("Limit"))
        _loadLimits(group);
}

// In both kinds of group a row inherits what it leaves out from the row before it.
void TimeBuildConfig::_loadEffects(const TableRow& group)
{
    // Declared outside the loop so that values carry over between rows; a new group starts from
    // zeros again.
    TimeBuildReward reward;
    for (const TableRow& row : group.children())
    {
        row.read("BuildId", reward.buildId);
        row.read("AttType", reward.attType);
        row.read("AddNum", reward.addNum);
        // A later row for the same building replaces the earlier one, and so does a row that
        // leaves out its BuildId.
        m_rewards[reward.buildId] = reward;
    }
}

void TimeBuildConfig::_loadLimits(const TableRow& group)
{
    RankLimit limit;
    for (const TableRow& row : group.children())
    {
        row.read("RankBegin", limit.rankBegin);
        row.read("RankEnd", limit.rankEnd);
        row.read("BuildId", limit.buildId);
        m_limits.push_back(limit);
    }
}

int TimeBuildConfig::getBuildingId(int rank) const
{
    // Both ends count, and the first match wins: with 1 to 10 listed before 5 to 20, rank 7 gets
    // the building of the former.
    for (const RankLimit& limit : m_limits)
    {
        if (limit.rankBegin <= rank && rank <= limit.rankEnd)
            return limit.buildId;
    }
    return 0;
}

int TimeBuildConfig::getAttributeAdd(int buildingId) const
{
    return fieldOrZero(findRecord(m_rewards, buildingId), &TimeBuildReward::addNum);
}

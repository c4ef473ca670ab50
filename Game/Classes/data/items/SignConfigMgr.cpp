/*
 * Finds a sign-in reward in two steps: a key leads to a sign type, then the sign type and a day
 * number lead to the reward. loadSignConfig fills one pair of maps for the total rewards and
 * another for the continuous ones, and each getter walks its own pair.
 */
#include "data/items/SignConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
constexpr int kTotalGroup = 1;
constexpr int kContinueGroup = 2;

// A row without Num is filed under the key of the row before it.
void readSignTypes(const TableRow& group, std::map<int, int>& signTypeByKey)
{
    // Rows that come before the first Num are filed under key 0.
    int key = 0;
    for (const TableRow& row : group.children())
    {
        row.read("Num", key);
        // The last SignType under a key wins: Num 3 with SignType 5, followed by a row holding
        // only SignType 7, leaves key 3 at 7.
        if (int signType = 0; row.read("SignType", signType))
            signTypeByKey[key] = signType;
    }
}

void readReward(const TableRow& row, ContinueSignReward& reward)
{
    row.read("Num", reward.num);
    row.read("Drop", reward.drop);
    row.read("MainAward", reward.mainAward);
}

void readReward(const TableRow& row, TotalSignReward& reward)
{
    // The cast selects the overload for the shared fields; without it this function would call
    // itself forever.
    readReward(row, static_cast<ContinueSignReward&>(reward));
    row.append("OtherAward", reward.otherAward);
}

template <class Reward>
void readCalendars(const TableRow& section, std::map<int, std::map<int, Reward>>& calendars)
{
    for (const auto& [signType, calendar] : section.childrenByKey("ID"))
    {
        for (const auto& [day, row] : calendar.childrenByKey("Num"))
            readReward(row, calendars[signType][day]);
    }
}
} // namespace

SignConfigMgr* SignConfigMgr::singleton()
{
    return loadedOnce(&SignConfigMgr::loadSignConfig);
}

void SignConfigMgr::loadSignConfig()
{
    const TableFile file("resource/xml/sign.xml", "loadSignConfig");
    for (const auto& [id, group] : file.root().child("Sign").childrenByKey("ID"))
    {
        if (id == kTotalGroup)
            readSignTypes(group, m_totalSignTypes);
        else if (id == kContinueGroup)
            readSignTypes(group, m_continueSignTypes);
    }
    readCalendars(file.root().child("SignType"), m_totalRewards);
    readCalendars(file.root().child("ContinuousSignType"), m_continueRewards);
}

const TotalSignReward* SignConfigMgr::getTotalSignReward(int key, int num) const
{
    // The lowest entry can stand in for an unknown key only if there is an entry at all.
    if (m_totalSignTypes.empty())
        return nullptr;
    return findRecord(m_totalRewards, recordOrLowest(m_totalSignTypes, key), num);
}

const ContinueSignReward* SignConfigMgr::getContinueSignReward(int key, int num) const
{
    if (m_continueSignTypes.empty())
        return nullptr;
    return findRecord(m_continueRewards, recordOrLowest(m_continueSignTypes, key), num);
}

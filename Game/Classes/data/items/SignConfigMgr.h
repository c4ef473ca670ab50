// The rewards of the daily sign-in, for the days of a period and for an unbroken streak (sign.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <vector>

struct ContinueSignReward
{
    int num = 0; // the day
    NumberValue drop;
    RewardTriple mainAward;
};

struct TotalSignReward : ContinueSignReward
{
    std::vector<RewardTriple> otherAward;
};

class SignConfigMgr
{
public:
    static SignConfigMgr* singleton();
    void loadSignConfig();

    // `key` picks the calendar; an unknown one stands for the lowest.
    const TotalSignReward* getTotalSignReward(int key, int num) const;
    const ContinueSignReward* getContinueSignReward(int key, int num) const;

private:
    std::map<int, int> m_totalSignTypes;
    std::map<int, int> m_continueSignTypes;
    std::map<int, std::map<int, TotalSignReward>> m_totalRewards;
    std::map<int, std::map<int, ContinueSignReward>> m_continueRewards;
};

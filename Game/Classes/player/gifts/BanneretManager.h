// Whether the reward of the player's peerage can be claimed, as the server last said.
#pragma once

#include "player/DataManager.h"

class BanneretManager : public DataManager<BanneretManager>
{
public:
    void init();

    bool getRewardFalg() const { return m_isRewardClaimable; }

private:
    void onRespBanneretReward(const MessageReader& msg);
    void onRespUpdateRewardFlag(const MessageReader& msg);

    void _setRewardFlag(bool isClaimable);

    bool m_isRewardClaimable = false;
};

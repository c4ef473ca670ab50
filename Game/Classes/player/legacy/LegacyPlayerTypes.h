// The records of the older battle, reward and friend tables that the main player keeps for the older frames.
#pragma once

#include <array>
#include <cstdint>

// The state of a cash reward; only Claimable is ever tested.
enum E_CASHREWARD_STATUS : int32_t
{
    E_CashReward_None = 0,
    E_CashReward_Claimable = 1,
    E_CashReward_Claimed = 2,
};

// Where a visit or a raid of another city was started from.
enum E_ChoosePlayerEntrance : int32_t
{
    E_ChoosePlayer_None = 0,
    E_ChoosePlayer_Friend = 1,
    E_ChoosePlayer_Rank = 2,
    E_ChoosePlayer_Chat = 3,
};

struct T_BattleSoldierInfo
{
    uint8_t level = 1;
    int count = 0;
};

struct T_BattleMagicInfo
{
    uint8_t level = 1;
    int count = 0;
};

struct T_BuffInfo;

// One record of the friend-list message, kept as its bytes.
struct T_FriendRecord
{
    static constexpr size_t kSize = 80;
    static constexpr size_t kPlayerIdOffset = 64;

    std::array<char, kSize> bytes{};

    int64_t playerId() const;
};

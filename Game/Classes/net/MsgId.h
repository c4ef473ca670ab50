// The ids of the messages between the client and its servers, in numeric order.
#pragma once

#include <cstdint>

enum class MsgId : uint16_t
{
    None = 0,
    ConnectionLost = 11, // Never on the wire: the client queues it for itself.

    // Login
    Login = 502,
    GameLogin = 503,
    GameServerAssigned = 504,
    GameLoginResult = 505,
    RoleInfo = 507,
    AccountRefused = 533,

    // The role and the session
    CreateRole = 1000,
    CreateRoleResult = 1001,
    Heartbeat = 1003,
    HeartbeatReply = 1004,
    ConfirmLogin = 1005,
    PlayerValue = 1006,
    ChargeSucceeded = 1007,
    LoadFinished = 1016,
    BattlePlayerResult = 1018,
    FinishBattleResult = 1020,
    ErrorTip = 1028,
    ForceCoolDown = 1052,

    // Tutorials, settings and notices
    FinishTutorial = 1110,
    FinishedTutorials = 1111,
    ChangeSetting = 1120,
    Settings = 1121,
    ServerMessage = 1160,

    // The city
    CollectResource = 1319,
    CollectResourceResult = 1320,
    AddBuildingQueueResult = 1329,
    BuyShieldResult = 1332,
    UpgradeWallResult = 1334,
    CashAward = 1343,

    EnteredGame = 1832,

    // The arena
    GetArenaLastRank = 2726,
    ArenaLastRank = 2727,

    // Version update
    CheckVersion = 3000,
    CheckVersionResult = 3001,
};

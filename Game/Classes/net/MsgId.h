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
    Notice = 600,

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

    // Squads
    GetTeamInfo = 1090,
    TeamInfo = 1091,
    AddTeamMember = 1093,
    RemoveTeamMember = 1094,

    // Tutorials, settings and notices
    FinishTutorial = 1110,
    FinishedTutorials = 1111,
    ChangeSetting = 1120,
    Settings = 1121,
    ServerMessage = 1160,

    // Recharge gifts
    FirstChargeState = 1171,
    MonthCardState = 1173,

    // The city
    CollectResource = 1319,
    CollectResourceResult = 1320,
    AddBuildingQueueResult = 1329,
    BuyShieldResult = 1332,
    UpgradeWallResult = 1334,
    CashAward = 1343,

    // Accumulated recharge and the daily exchange
    TotalChargeState = 1830,
    GetGiftState = 1832,
    GiftGranted = 1834,
    DailyExchangeState = 1840,

    // The peerage
    PeerageRewardResult = 2391,
    PeerageRewardFlag = 2392,

    // The bag
    ItemList = 2401,
    ItemCount = 2402,

    // Trap science
    TrapScienceList = 2520,
    UpgradeTrapScience = 2521,
    TrapScienceUpgradeStarted = 2522,
    TrapScienceUpgraded = 2523,
    SpeedUpTrapScience = 2524,

    // Strategy skills
    StrategicHouseInfo = 2580,
    UpgradeStrategy = 2581,
    StrategyUpgraded = 2582,
    RepairStrategy = 2583,
    StrategyRepaired = 2584,
    RepairAllStrategies = 2585,
    AllStrategiesRepaired = 2586,
    EquipStrategy = 2587,
    StrategyEquipped = 2588,
    UnloadStrategy = 2589,
    StrategyUnloaded = 2590,
    RepairEquippedStrategies = 2592,
    EquippedStrategiesRepaired = 2593,
    StrategyInfo = 2594,
    SpeedUpStrategy = 2595,
    StrategyUpgradeStarted = 2596,

    // Heroes
    HeroInfo = 2601,
    HeroAttributes = 2602,
    HeroSoldier = 2603,
    HeroTraining = 2604,
    HeroList = 2605,
    HeroFreeResets = 2606,

    // The arena
    GetArenaLastRank = 2726,
    ArenaLastRank = 2727,

    // Version update
    CheckVersion = 3000,
    CheckVersionResult = 3001,
};

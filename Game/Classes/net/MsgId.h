// The ids of the messages between the client and its servers, in numeric order.
#pragma once

#include <cstdint>

// These values travel as the u16 at offset 2 of a frame and also head the records of a replay
// file, so changing one breaks both the exchange with the servers and the reading of stored
// replays. MessageWriter writes the id, and NetMessage reads it back to choose between sending at
// once and queueing, and to find a received frame's handlers. Each value is written out, so a
// line's place in the list has no effect. A number without a name here can still be cast to this
// type; dispatch ignores it unless a handler is registered for it.
enum class MsgId : uint16_t
{
    // MessageReader gives zero for a number that does not fit, so no real message may use this
    // value.
    None = 0,
    ConnectionLost = 11, // Never on the wire: the client queues it for itself.

    // Login
    Login = 502,
    // Both logins skip the send queue and the cipher and take no sequence id, so what the caller
    // wrote at offset 4 stays as it is.
    GameLogin = 503,
    GameServerAssigned = 504,
    GameLoginResult = 505,
    RoleInfo = 507,
    AccountRefused = 533,
    Notice = 600,

    // The role and the session
    CreateRole = 1000,
    // The u8 at 16 is zero on success, and the role's name then starts at 20; other values choose
    // the tip that is shown.
    CreateRoleResult = 1001,
    // Queued and enciphered like an ordinary request. DealSendMessage can still recognise it at
    // the front of the queue, because the cipher starts after the id, and tells Stage just before
    // it goes out.
    Heartbeat = 1003,
    HeartbeatReply = 1004,
    ConfirmLogin = 1005,
    // One id for many values: the u32 at 4 says which one, and the i32 at 8 is its new value.
    // RespUpdateMoney sorts them out.
    PlayerValue = 1006,
    // Its core handler does nothing; the gems come in a PlayerValue message.
    ChargeSucceeded = 1007,
    LoadFinished = 1016,
    BattlePlayerResult = 1018,
    FinishBattleResult = 1020,
    ErrorTip = 1028,
    BuyForce = 1050,
    // The i32 at 4 is the time left in seconds, to which the client adds one.
    ForceCoolDown = 1052,

    // The token shops
    TokenShelf = 1071,
    TokenGoodBought = 1075,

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

    // Elite copies
    GetEliteCopies = 1140,
    EliteCopies = 1141,
    EliteCopy = 1143,
    ExtortCount = 1144,
    ExtortReward = 1147,
    ExtortCoolDowns = 1151,

    // Recharge gifts
    FirstChargeState = 1171,
    MonthCardState = 1173,

    // Friends
    ChangeFriend = 1200,
    FriendList = 1205,
    GetFriendStatus = 1208,
    FriendStatus = 1209,

    // The city
    Build = 1300,
    BuildStarted = 1301,
    BuildingList = 1303,
    BuildFinished = 1304,
    CancelBuild = 1305,
    CancelBuildResult = 1306,
    SpeedUpBuild = 1311,
    MoveBuilding = 1313,
    // A request of 12 bytes: the 8 of the client's head, then the building's index as an i32 at 8.
    CollectResource = 1319,
    // The core handler passes the whole frame on to the main player, as it does for the results of
    // adding a queue, buying a shield and upgrading a wall.
    CollectResourceResult = 1320,
    AddBuildingQueue = 1328,
    AdvanceBuilding = 1321,
    BuyResource = 1323,
    RemoveBuilding = 1325,
    RemovalStarted = 1326,
    RemovalFinished = 1327,
    AddBuildingQueueResult = 1329,
    RepairFinished = 1330,
    BuyShield = 1331,
    BuyShieldResult = 1332,
    UpgradeWallResult = 1334,
    BuildingAdded = 1341,
    // The u32 at 4 becomes the main player's cash reward.
    CashAward = 1343,
    TimeLimitedBuildings = 1344,
    TimeLimitedBuildingGone = 1345,

    // Accumulated recharge and the daily exchange
    TotalChargeState = 1830,
    GetGiftState = 1832,
    GiftGranted = 1834,
    DailyExchangeState = 1840,
    BuyDailyGift = 1842,

    // Quests
    QuestList = 1930,
    QuestChanged = 1931,
    QuestRemoved = 1932,
    ClaimQuestReward = 1934,
    QuestRewardGranted = 1935,

    // Guilds
    OwnGuild = 2202,
    GetGuildFlagOnSale = 2211,
    GuildFlagOnSale = 2212,
    GuildCreated = 2216,
    JoinGuildResult = 2220,
    EditGuild = 2223,
    EditGuildResult = 2224,
    BuyGuildFlagResult = 2230,
    GuildBroadcast = 2235,
    // Guilds
    GetGuildList = 2207,

    // The peerage
    PeerageRewardResult = 2391,
    PeerageRewardFlag = 2392,

    // The bag
    ItemList = 2401,
    ItemCount = 2402,
    BuyItems = 2406,

    // Recruiting
    RecruitState = 2500,
    FreeRecruitDone = 2503,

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
    UpgradeHeroQuality = 2608,
    ResetTalent = 2609,
    LearnTalent = 2610,
    ResetLeadSkill = 2611,
    LearnLeadSkill = 2612,
    UnlockSoldier = 2615,

    // Battles and visits
    TrainSoldiers = 2618,
    RestoreHeroForce = 2619,
    FinishTraining = 2625,
    BuyFightSoldiers = 2627,
    RestoreAllHeroForce = 2628,
    RefillAllSoldiers = 2629,
    RefillTeamSoldiers = 2630,
    RequestBattle = 2650,
    BattleReply = 2651,
    NextOpponent = 2652,
    TargetPlayerInfo = 2653,
    ArenaPlayerInfo = 2654,
    DefenderHeroes = 2655,
    AttackerHeroes = 2656,
    DefenderBuildings = 2658,
    BattleDataReady = 2659,
    StartFight = 2660,
    BattleActions = 2661,
    ReportAttackers = 2662,
    ReportDefenders = 2663,
    ReportDestroyedBuildings = 2664,
    ReportLoot = 2665,
    FinishBattle = 2666,
    BattleResult = 2667,
    ArenaLineUp = 2672,
    BattleFlags = 2678,
    BattleTrapEffects = 2680,
    HeroesInBases = 2683,
    HeroesInTowers = 2684,
    BattleSpells = 2686,
    BattlePveLevel = 2687,

    // The arena
    GetArenaInfo = 2700,
    ArenaInfo = 2701,
    RenewArenaOpponents = 2703,
    ArenaOpponents = 2704,
    GetClaimedLeagues = 2706,
    ClaimLeagueReward = 2707,
    ClaimedLeagues = 2708,
    GetArenaRanking = 2709,
    ArenaRankingPage = 2710,
    ArenaOwnRank = 2711,
    ArenaRankingEnd = 2712,
    GetArenaChallenges = 2713,
    ArenaChallenges = 2714,
    ReadArenaMails = 2715,
    UnreadArenaMails = 2716,
    ArenaMails = 2717,
    ArenaRankChanged = 2723,
    BuyArenaChallenges = 2724,
    ArenaChallengesBought = 2725,
    GetArenaLastRank = 2726,
    ArenaLastRank = 2727,

    // The world map
    GetWorldMap = 2750,
    MapAreaUnlocked = 2753,
    UnlockedAreas = 2754,
    VenueHeld = 2755,
    VenueOccupied = 2759,
    OccupiedVenues = 2760,
    PveVenue = 2761,
    PveVenues = 2762,
    UnlockMapArea = 2763,
    MapIncomeCollected = 2764,
    CollectMapIncome = 2765,
    ResetVenue = 2766,
    ClearMapMails = 2772,
    UnreadMapMails = 2773,
    GetMapIncome = 2774,
    MapIncome = 2775,
    GetMapMails = 2778,
    MapMails = 2779,
    NewMapMail = 2780,
    WorldMapComplete = 2781,
    HeldVenueCount = 2784,

    // Mail
    GetBattleMails = 2830,
    BattleMails = 2831,
    UnreadBattleMails = 2832,
    NewBattleMail = 2833,
    BattleMailDeleted = 2834,
    ReadBattleMails = 2835,
    GetRewardMails = 2930,
    RewardMail = 2931,
    UnreadRewardMails = 2932,
    NewRewardMail = 2933,
    RewardMailDeleted = 2934,
    SetRewardMailState = 2935,
    ClaimMailReward = 2936,
    ClaimMailRewardResult = 2937,
    StationedHeroes = 2980,
    StationHero = 2981,
    StationHeroResult = 2982,

    // Version update
    CheckVersion = 3000,
    // CheckVersion itself goes out at once and unenciphered, as the logins do, but send() does
    // give it a sequence id.
    CheckVersionResult = 3001,
};

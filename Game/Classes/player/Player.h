// The record of the logged-in player. It announces every change of its values, prices what gems can buy, counts the
// shield and the force cool-down down, and owns the own city's manager.
#pragma once

#include "core/CallbackList.h"
#include "core/DelayCaller.h"
#include "player/PlayerBase.h"
#include "player/legacy/LegacyPlayerTypes.h"

#include <map>
#include <memory>
#include <vector>

class CCityBuildManager;
class D_Label;
struct T_BuildLvlInfo;

// What building or upgrading costs: the resource, the amount, what is left of it after paying, and the gems that
// would buy a shortfall.
struct T_PayInfo
{
    int payType = E_Pay_Gold;
    int cost = 0;
    int balance = 0;
    int gemPrice = 0;
};
class CSelfCityManager;
class IContinualRunner;

class Player : public PlayerBase
{
public:
    using DataListener = std::function<void(E_UpdatePlayerType type, int oldValue, int newValue)>;

    Player();
    ~Player() override;

    // Prepares the record for a login, at start-up and at every reload. Listeners stay.
    void Init();
    // About once a second, with the time since the last call.
    void Update(float seconds);

    // How the account was obtained, as "user.tmp" keeps it.
    void SetUserType(int type) { m_userType = type; }
    int GetUserType() const { return m_userType; }
    void SetUserName(const char* name) { m_userName = name ? name : ""; }
    const char* GetUserName() const { return m_userName.c_str(); }

    // An owner's first listener stays until it is unregistered.
    void registerPlayerDataChangedListener(const void* owner, DataListener listener);
    void unregisterPlayerDataChangedListener(const void* owner) { m_listeners.remove(owner); }
    void Release() { m_listeners.clear(); }
    void UpdatePlayerData(E_UpdatePlayerType type, int oldValue, int newValue) override;

    // The type is an E_PayInfoType; any other reads as 0.
    int getPlayerResourceByType(int type) const;
    void ModifyMoney(int delta) override;
    void ModifyCrystal(int delta) override;
    // The server's new balances.
    void UpdateMoney(int gold);
    void UpdateCrystal(int elixir);

    // Force is the energy that battles spend. The client only counts down to the next point; the server grants it.
    void setForce(int force);
    void modifyForce(int delta);
    int getForce() const { return m_force; }
    void setPlayerMaxForce(int force);
    void modifyMaxForce(int delta) { setPlayerMaxForce(m_maxForce + delta); }
    int getMaxForce() const { return m_maxForce; }
    void setForceCDTime(int seconds);
    // Takes one second off, whatever the argument.
    void modifyForceCDTime(int);
    int getForceCDTime() const { return m_forceCoolDown; }
    // Seconds until force is full.
    unsigned getReplaceAllForceTime() const;

    // Gem prices: of skipping a timer, of a missing amount of gold or elixir, and of one more builder.
    static int TimeExchange(int seconds);
    static int SoldierTimeExchange(int seconds);
    int ProduceExchange(int amount, int payType) const;
    int GetAddQueueCredit() const;
    // The gold that a search for a raid target costs.
    int GetFindBattleMoney() const;

    CSelfCityManager* GetCityManager();
    // Null before the city exists.
    CCityBuildManager* GetBuildManager();
    // The city that runs while no battle does; not owned, and may be null.
    void setCityRunner(IContinualRunner* runner) { m_cityRunner = runner; }
    void doCityRun();

    void Server_RespAddBuildingQueue(const char* frame);
    void Server_RespBuildingShoping(const char* frame);

    // The older city model and cash rewards, which the live game still feeds.
    void Server_RespBuildingInfo(const char* frame);
    void Server_RespGainresBuilding(const char* frame);
    void RespCancelBuild(int buildingId);
    void Server_RespUpgradeWall(const char*) {}
    void Server_RespCreateBuilding(const char* frame);
    void Server_RespBuildCompleted(const char* frame);
    void Server_RespRepairBuildComplete(const char* frame);
    void Server_RespDelBuilding(const char* frame);
    void Server_RespChangeBuilding(const char*) {}
    void Server_RespDelBuildingCompleted(const char*) {}

    // The older building operations.
    void PickUpGameObject(GameObject*, bool) override {}
    void ApplyBuildingAttri(int, bool) override {}
    void CancleBuilding(int id);
    void SpeedBuilding(int id);
    void ChangeBuilding(int id, unsigned short target);
    void FillStorageCredit(short type, int amount);
    void DelBuilding(unsigned id, int mode);
    void MoveEndGameObject(GameObject* object, unsigned short x, unsigned short y);
    int GetBuildingQueueNum();
    T_PayInfo GetPayInfoBuilding(unsigned short type, unsigned char level) const;
    // The city centre's level that first allows the type; 0 when none does.
    int GetLimitLvl(unsigned short type) const;
    bool CheckUpgradeBuilding(const Building* building) const;
    bool CheckChangeBuilding(const Building* building) const;
    bool CheckBuildMove(const Building* building) const;
    // The first dependency that no listed building meets; null when all are met.
    const std::pair<int32_t, int32_t>* CheckBuildingDepend(const T_BuildLvlInfo* record) const;
    void UpdateBuildingInfo(Building* building);
    void _callBackGainresBuilding(D_Label* label);
    void _callBackDelteBuilding(D_Label* label, GameObject* object);
    void GainresBuilding(Building*, bool) {}
    void _buildingTouched(Building*) {}
    bool LoadBuilding(int*) { return true; }
    void Server_RespBattlePlayer(const char*) {}
    void Server_RespFinishBattle(const char*) {}
    void SetCashReward(unsigned) {}

    // The older frames' operations on battles, rewards, chat and friends. The replies that would fill their tables
    // reach nothing, so the tables stay empty.
    // False, after showing the role-creation frame, while the player has no name.
    bool CheckName();

    // Rewards in the table that can be claimed, leaving out ids 3 and 4.
    int GetRewardUncClaimedNum() const;
    // 0 for an id that the table does not hold.
    E_CASHREWARD_STATUS GetRewardStatus(unsigned char id) const;
    void GainCashReward(unsigned char id);
    void CompletedCashReward(unsigned char id);

    // With reset, empties the battle tables and answers false; else whether they hold anything to fight with.
    bool CheckBattle(bool reset);
    // 1 for a soldier that the table does not hold.
    int GetBattleSoldierLevel(int soldierId) const;
    // Stars times 256 plus the percent that the low seven bits of a battle result hold.
    static int GetWinFlag(unsigned char result);
    void AttackPlayer(long long, E_ChoosePlayerEntrance) {}
    void AttackDungen(int) {}
    void FinishAttack() {}
    void CheckFinishAttack() {}
    void BattleLayHero(int) {}
    void BattleLosing(int, int, int) {}

    // Sets up the battle scene for another player's city and asks for it; the own id does nothing.
    void VisitPlayer(long long playerId, E_ChoosePlayerEntrance entrance);
    E_ChoosePlayerEntrance GetVisitEntrance() const { return m_visitEntrance; }
    void CreateDefensiveBattle();

    void DoChat(int channel, const char* text, long long target);
    void GetWorldChat();
    void Server_RespRespChat(const char*) {}
    void Server_RespGetWorldChat(const char*) {}
    // Shows the bulletin line on the message frame.
    void Server_RespGmBulletin(const char* frame);
    void RequestPlayerRankInfo(int first, int second);
    void OpenRankRameBegin() {}

    // Operation 0 adds and refuses a listed player or a full list with a message; any other removes. True when
    // the request was sent.
    bool Addfriend(int operation, long long playerId);
    void Server_RespFriendList(const char* frame);
    void Server_RespFriendStatus(const char*) {}
    const std::vector<T_FriendRecord>& GetFriendList() const { return m_friends; }

    // The id under which the older battle recorder files its record; nothing but Init sets it.
    std::uint32_t GetVideoNumber() const { return m_videoNumber; }
    void SetVideoNumber(std::uint32_t number) { m_videoNumber = number; }
    // -1 for a player that no friend list has named.
    int GetFriendStatus(long long playerId) const;

private:
    void _registerTextSources();
    void _countShieldDown(float seconds);
    void _runForceCoolDown(int seconds);

    void _clearLegacyTables();
    void _buildingUpdate(float seconds);
    void _ModifyBuildingProduceStore(int storeSubType, int amount, bool isDelta);
    void _initBattleSoldiers(int);
    void _chatUpdate(float) {}

    int m_userType = 0;
    std::string m_userName;
    CallbackList<E_UpdatePlayerType, int, int> m_listeners{CallbackOrder::ByOwner};

    int m_force = 0;
    int m_maxForce = 0;
    int m_forceCoolDown = 0;
    DelayCallerPtr m_forceTimer;

    std::unique_ptr<CSelfCityManager> m_cityManager;
    IContinualRunner* m_cityRunner = nullptr;

    std::map<uint8_t, E_CASHREWARD_STATUS> m_cashRewards;
    std::map<uint16_t, std::unique_ptr<T_BattleSoldierInfo>> m_battleSoldiers;
    std::map<int32_t, std::unique_ptr<T_BattleMagicInfo>> m_battleMagic;
    std::map<int32_t, const T_BuffInfo*> m_battleBuffs; // not owned
    std::vector<int> m_battlePending;
    std::vector<T_FriendRecord> m_friends;
    std::map<int64_t, uint8_t> m_friendStatus;
    E_ChoosePlayerEntrance m_visitEntrance = E_ChoosePlayer_None;
    std::uint32_t m_videoNumber = 0;
};

// Made on first use and never destroyed.
Player* GetMainPlayer();

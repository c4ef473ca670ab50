// Every hero of the table, in one of three groups: owned ("active"), ready to be summoned ("readiness") and still short
// of shards ("preparation"). It follows the server's hero messages and knows which hero sits in which building.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"
#include "player/heroes/ClientHeroInfo.h"

#include <set>

// A listener: a callback for changes of a hero, one for changes of its soldiers, or both.
struct HeroInfoChanged
{
    using HeroCallback = std::function<void(const ClientHeroInfo* hero)>;
    // The soldier is null when it was the soldiers' shards that changed.
    using SoldierCallback = std::function<void(int heroId, const SoldierInfo* soldier)>;

    const void* owner = nullptr;
    HeroCallback onHero = nullptr;
    SoldierCallback onSoldier = nullptr;
};

class HeroDataManager : public DataManager<HeroDataManager>, public ISystemEvent
{
public:
    using HeroMap = std::map<int, ClientHeroInfo*>;

    void init();
    // Starts again from the table, and drops every listener.
    void onReload() override;

    // An owner's first registration stays until it is unregistered.
    void registerHeroDataChangedListener(const HeroInfoChanged& listener);
    void unRegisterHeroDataChangedListener(const void* owner);
    // The one callback for the free resets; a null owner switches it off.
    void setHeroOtherInfoChangedCallBack(const void* owner, std::function<void()> callback);

    // Null only for an id that the table lacks. Records last until the next reload.
    ClientHeroInfo* getHeroInfoByID(int id);
    const HeroMap& getActiveHeroList() const { return m_owned.heroes; }
    const HeroMap& getReadinessHeroList() const { return m_ready.heroes; }
    const HeroMap& getPreparationHeroList() const { return m_preparing.heroes; }
    // In display order.
    const std::vector<int>& getActiveHeroIDList() const { return m_owned.ids; }
    const std::vector<int>& getReadinessHeroIDList() const { return m_ready.ids; }
    const std::vector<int>& getPreparationHeroIDList() const { return m_preparing.ids; }
    // The owned hero after or before this one, going round; the first for one that is not owned, and 0 without any.
    int getNextHeroID(int id) const { return _neighbourOf(id, 1); }
    int getLastHeroID(int id) const { return _neighbourOf(id, -1); }

    int getPlayerStrategyFreeTimes() const { return m_freeStrategyResets; }
    int getPlayerTalentFreeTimes() const { return m_freeTalentResets; }

    // These three give 0 for none.
    int getHeroIDByHeroClipItemID(int itemId) const;
    int getHeroIDByBuildingID(int buildingId) const;
    int getHeroBuildingByHeroID(int heroId) const;

    bool isThereHeroInBuild() const { return !_heroesInBuildings().empty(); }
    int getHeroInBuildForceNotEnoughCount() const;
    bool isThereNoneSoldier() const;
    // The gem price of filling, at once, the troop of every hero in a camp.
    int getHeroTrainSoldierUseCrystal() const;

    // The bag and the hero records report here.
    void onHeroClipCountChanged(int itemId);
    void onHeroBuildingIDChanged(int heroId, int oldBuildingId, int newBuildingId);

private:
    struct Group
    {
        HeroMap heroes;
        std::vector<int> ids;
    };

    void _registerNetworkMsg();
    void onRespHeroDataDB(const MessageReader& msg);
    void onRespOneHeroInfo(const MessageReader& msg);
    void onRespHeroAttribute(const MessageReader& msg);
    void onRespHeroOneSoldier(const MessageReader& msg);
    void onRespHeroTrainSoldier(const MessageReader& msg);
    void onRespHeroOherInfo(const MessageReader& msg);

    void _cleanupAllHeroInfo();
    void _readFreeResets(const MessageReader& msg);
    void _serverHeroDataChanged(const MsgHeroData& data, bool withSoldiers);
    void _refreshOwnedHero(ClientHeroInfo& hero, const MsgHeroData& data, bool withSoldiers);
    void _moveHero(ClientHeroInfo& hero, Group& group);
    void _sortHeroIDs();

    ClientHeroInfo* _ownedHero(int id) const;
    int _neighbourOf(int id, int step) const;
    // By building id.
    HeroMap _heroesInBuildings() const;

    std::map<int, ClientHeroInfo> m_heroes;
    Group m_owned;
    Group m_ready;
    Group m_preparing;
    std::map<int, int> m_heroIdsByShard;
    std::map<int, int> m_heroIdsByBuilding;
    int m_freeStrategyResets = 0;
    int m_freeTalentResets = 0;

    CallbackList<const ClientHeroInfo*> m_onHeroChanged{CallbackOrder::ByOwner};
    CallbackList<int, const SoldierInfo*> m_onSoldierChanged{CallbackOrder::ByOwner};
    // Owners whose second registration has been logged.
    std::set<const void*> m_refusalsNamed;
    std::function<void()> m_onOtherInfoChanged;
};

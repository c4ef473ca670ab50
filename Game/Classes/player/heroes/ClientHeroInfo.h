// The player's standing with one hero of the table: its shards and, once it is owned, its server record, the values
// that follow from that, and its soldiers. HeroDataManager owns one for every hero.
#pragma once

#include "data/TableTypes.h"
#include "player/heroes/HeroFaults.h"
#include "player/heroes/MsgHeroData.h"
#include "player/heroes/SoldierInfo.h"

#include <map>
#include <optional>

struct HeroConfig;
struct HeroConfigQty;
struct HeroConfigStar;

class ClientHeroInfo
{
public:
    static constexpr int kUnset = -1;

    // Makes it a hero that is not owned and has no shards; false when the table lacks it.
    bool initializeWithHeroID(int id);
    // Both change nothing, and return false, when the table lacks the hero, its quality or its star.
    bool initilaizeWithServerData(const MsgHeroData& data, bool withSoldiers);
    bool heroServerDataChanged(const MsgHeroData& data, bool withSoldiers);
    // The same for a temporary record that shows what a hero would become: the manager is not told of its building.
    bool initializeAsPreview(const MsgHeroData& data, bool withSoldiers);

    int getID() const { return m_id; }
    // Whether the player owns it. Until then it has no server, quality or star record, and no soldiers.
    bool isActive() const { return m_serverData.has_value(); }
    const MsgHeroData* getServerHeroData() const { return m_serverData ? &*m_serverData : nullptr; }
    const HeroConfig* getHeroConfigData() const { return m_config; }
    const HeroConfigQty* getHeroCurrentQtyData() const { return m_quality; }
    const HeroConfigStar* getHeroCurrentStarData() const { return m_star; }
    int getHeroType() const;
    std::string getHeroName() const;
    std::string getHeroIconPath_S() const;
    std::string getHeroIconPath_R() const;
    std::string getHeroIconPath_L() const;
    std::string getHeroIconPath_E() const;
    std::string getHeroBodyPaht() const;

    int getCurrentLv() const { return m_serverData ? m_serverData->level : 0; }
    // Differs from the current level only while the listeners are being told of a new one.
    int getLastLv() const { return m_lastLevel; }
    void setLastLv(int level) { m_lastLevel = level; }
    int getMaxLevel() const;
    uint32_t getCurrentExp() const { return m_serverData ? m_serverData->exp : 0; }
    int getMaxExp() const { return getMaxExpByLeven(getCurrentLv()); }
    int getMaxExpByLeven(int level) const;
    bool isQualityMax() const;
    bool isStarMax() const;

    unsigned getLvMaxHP() const { return m_maxHp; }
    unsigned getLvBaseAttackVal() const { return m_attack; }
    unsigned getLvBaseDef() const { return m_defence; }
    unsigned getLvBaseFightingCapacity() const { return m_fightingCapacity; }

    // As of the last server record and of the one before it.
    int getNewBuildingID() const { return m_newBuildingId; }
    int getOldBuildingID() const { return m_oldBuildingId; }

    // The shards that summon the hero or, once it is owned, raise its quality.
    int getShardItemID() const { return _shardNeed().first; }
    int getNeedShardCount() const { return _shardNeed().second; }
    int getShardCount() const { return m_shardCount; }
    bool isCanBeCalling() const { return m_isSummonable && !isActive(); }
    void onRsetShardCount();

    // Soldiers last until a server record that comes with soldiers.
    const std::map<int, SoldierInfo>& getCurrentActiveSoldierList() const { return m_soldiers; }
    const std::vector<int>& getSoldierIDList() const { return m_soldierIds; }
    const SoldierInfo* getSoldierByID(int id) const;
    SoldierInfo* getSoldierByID(int id);
    // The one that the hero leads, or null.
    const SoldierInfo* getActiveSoldier() const;
    SoldierInfo* getActiveSoldierPer();
    int getActiviteSoldierMaxCount() const;
    // Gives one of its soldiers a new level and troop.
    void changeSoldier(const MsgHeroData::Soldier& changed);
    void onResetSoldierShardCount(int itemId);
    void sortSoldierID();

private:
    NumberValue _shardNeed() const;
    bool _findTableRows(const MsgHeroData& data);
    void _rebuildSoldiers();
    void _addSoldier(const SoldierInfo& soldier);
    void _deriveBaseValues();
    void _deriveFightingCapacity();

    int m_id = kUnset;
    std::optional<MsgHeroData> m_serverData;
    const HeroConfig* m_config = nullptr;
    const HeroConfigQty* m_quality = nullptr;
    const HeroConfigStar* m_star = nullptr;

    unsigned m_maxHp = 0;
    unsigned m_attack = 0;
    unsigned m_defence = 0;
    unsigned m_fightingCapacity = 0;
    int m_lastLevel = 0;
    int m_oldBuildingId = kUnset;
    int m_newBuildingId = kUnset;
    int m_shardCount = 0;
    bool m_isSummonable = false;

    std::map<int, SoldierInfo> m_soldiers;
    std::vector<int> m_soldierIds;
    std::map<int, int> m_soldierIdsByShard;
    HeroFaults m_faults;
};

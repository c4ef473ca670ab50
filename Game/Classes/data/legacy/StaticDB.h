// The older all-in-one table store, which the table managers have replaced. Only its cash-shop list, filled from the
// price list at login, ever holds data: no table, text or language is loaded, so the other getters find nothing.
// Tests add the rows and numbered texts that the older city model and frames read.
#pragma once

#include "data/legacy/LegacyRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct T_CashShopInfo
{
    static constexpr std::uint8_t FlagHotOffer = 3;

    int id = 0;
    std::string name;
    int point = 0; // the gems that it gives
    std::uint8_t flag = 0;
    int freePoint = 0; // bonus gems
    float priceUsd = 0;
    std::vector<float> prices;
};

struct T_LangInfo
{
    std::uint8_t id = 0;
    std::uint8_t fontFixed = 0;
    std::string name;
    std::string icon;
    std::string file;
    std::string font;
};

struct T_SkillInfo
{
    int percent = 0;
};

class StaticDB
{
public:
    static StaticDB* singleton();

    // Replaces a product of the same id.
    void AddCashShopInfo(const T_CashShopInfo& product) { m_products[product.id] = product; }
    const T_CashShopInfo* GetCashShopInfo(int productId) const;

    // Texts are numbered by 16 bits: the high half of `id` is not looked at. Empty for a number without a text.
    const char* GetTextInfo(unsigned id) const;
    void AddTextInfo(unsigned id, std::string text) { m_texts[static_cast<uint16_t>(id)] = std::move(text); }
    // No list of languages is read in the game; tests add them.
    void AddLangInfo(const T_LangInfo& language) { m_languages[language.id] = language; }
    const T_LangInfo* GetLangInfo(unsigned char language) const;
    bool LoadTextInfo() { return false; }
    int GetAddQueueCredit(unsigned short /*queue*/) const { return 0; }

    // No table fills the building and soldier rows in the game; tests add them.
    void AddBuildInfo(const T_BuildInfo& building) { m_buildings[building.id] = building; }
    void AddBuildLvlInfo(unsigned short id, unsigned char level, const T_BuildLvlInfo& record);
    void AddSoldierInfo(const T_SoldierInfo& soldier) { m_soldiers[soldier.id] = soldier; }
    void AddSoldierLvlInfo(unsigned short id, unsigned char level, const T_SoldierLvlInfo& record);
    void AddTaskInfo(const T_TaskInfo& task) { m_tasks[task.id] = task; }
    void AddMagicInfo(const T_MagicInfo& magic) { m_magic[magic.id] = magic; }
    void SetCityCenter(unsigned short id, unsigned char level);
    const T_BuildInfo* GetBuildInfo(unsigned short id) const;
    const T_BuildLvlInfo* GetBuildLvlInfo(unsigned short id, unsigned char level) const;
    const T_SoldierInfo* GetSoldierInfo(unsigned short id) const;
    const std::map<uint16_t, T_SoldierInfo>& GetSoldierInfos() const { return m_soldiers; }
    // A building's level rows in level order.
    std::vector<std::pair<unsigned char, const T_BuildLvlInfo*>> GetBuildLvlInfos(unsigned short id) const;
    const std::map<int, T_MagicInfo>& GetMagicInfos() const { return m_magic; }
    // The city centre's level that the tables hold, and its level rows in level order.
    unsigned char GetCityCenterLevel() const { return m_cityCenterLevel; }
    std::vector<std::pair<unsigned char, const T_BuildLvlInfo*>> GetCityCenterLvlInfos() const;
    const T_SoldierLvlInfo* GetSoldierLvlInfo(unsigned short id, unsigned char level) const;
    const T_TaskInfo* GetTaskInfo(unsigned short id) const;
    // No table fills the dungeons in the game; tests add them.
    void AddDungenInfo(const T_DungenInfo& dungeon) { m_dungeons[dungeon.id] = dungeon; }
    void AddDungenGroup(const T_DungenGroup& group) { m_dungeonGroups[group.id] = group; }
    const T_DungenInfo* GetDungenInfo(unsigned short id) const;
    const T_DungenGroup* GetDungenGroup(unsigned short id) const;
    // By id.
    const std::map<uint16_t, T_DungenGroup>& GetDungenGroups() const { return m_dungeonGroups; }
    unsigned short GetCityCenterId() const { return m_cityCenterId; }
    // How many friends an invitation may name; no table gives it.
    int GetInviteNum() const { return 0; }
    const T_BuildingBindHeroLevelInfo* GetBuildingBindHeroLevelInfo(unsigned char, unsigned char, unsigned) const
    {
        return nullptr;
    }

private:
    std::map<int, T_CashShopInfo> m_products;
    std::map<uint16_t, T_BuildInfo> m_buildings;
    std::map<std::pair<uint16_t, uint8_t>, T_BuildLvlInfo> m_buildingLevels;
    std::map<uint16_t, T_SoldierInfo> m_soldiers;
    std::map<std::pair<uint16_t, uint8_t>, T_SoldierLvlInfo> m_soldierLevels;
    std::map<uint16_t, T_TaskInfo> m_tasks;
    std::map<int, T_MagicInfo> m_magic;
    std::map<uint16_t, std::string> m_texts;
    std::map<uint8_t, T_LangInfo> m_languages;
    std::map<uint16_t, T_DungenInfo> m_dungeons;
    std::map<uint16_t, T_DungenGroup> m_dungeonGroups;
    uint16_t m_cityCenterId = 0;
    uint8_t m_cityCenterLevel = 0;
};

const char* GetTextInfo(unsigned id);

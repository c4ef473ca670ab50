// The older all-in-one table store, which the table managers have replaced. Only its cash-shop list, filled from the
// price list at login, ever holds data: no table, text or language is loaded, so the other getters find nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct T_BuildInfo;
struct T_BuildLvlInfo;
struct T_BuildingBindHeroLevelInfo;
struct T_DungenGroup;
struct T_DungenInfo;
struct T_SoldierInfo;
struct T_SoldierLvlInfo;
struct T_TaskInfo;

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

    const char* GetTextInfo(unsigned /*id*/) const { return ""; }
    const T_LangInfo* GetLangInfo(unsigned char /*language*/) const { return nullptr; }
    bool LoadTextInfo() { return false; }
    int GetAddQueueCredit(unsigned short /*queue*/) const { return 0; }

    const T_BuildInfo* GetBuildInfo(unsigned short /*id*/) const { return nullptr; }
    const T_BuildLvlInfo* GetBuildLvlInfo(unsigned short /*id*/, unsigned char /*level*/) const { return nullptr; }
    const T_SoldierInfo* GetSoldierInfo(unsigned short /*id*/) const { return nullptr; }
    const T_SoldierLvlInfo* GetSoldierLvlInfo(unsigned char /*id*/, unsigned char /*level*/) const { return nullptr; }
    const T_TaskInfo* GetTaskInfo(unsigned short /*id*/) const { return nullptr; }
    const T_DungenInfo* GetDungenInfo(unsigned short /*id*/) const { return nullptr; }
    const T_DungenGroup* GetDungenGroup(unsigned short /*id*/) const { return nullptr; }
    const T_BuildingBindHeroLevelInfo* GetBuildingBindHeroLevelInfo(unsigned char, unsigned char, unsigned) const
    {
        return nullptr;
    }

private:
    std::map<int, T_CashShopInfo> m_products;
};

const char* GetTextInfo(unsigned id);

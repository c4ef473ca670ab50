// The older shop frame: a main page of groups read from the shop's configuration and, per group, a page of gem
// packages and resources to buy, of shields, or of buildings to place, with counters of gold, elixir and gems that
// count towards the player's values. The player makes the one frame on the first change of a value and asks it to
// recount the buildings it may place; with no layout on the game's road neither shows anything.
#pragma once

#include "core/ChaSingleton.h"
#include "player/PlayerTypes.h"
#include "ui/frames/FormBase.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class D_Canvas;
class D_Label;
class D_ListBox;
class TableRow;

// The group that a caller asks for; the typed Show opens none of them.
enum E_SHOPTYPE : int
{
    E_SHOPTYPE_Main = 0,
    E_SHOPTYPE_Economy = 1,
    E_SHOPTYPE_Army = 2,
    E_SHOPTYPE_Defence = 3,
    E_SHOPTYPE_Treasure = 4,
    E_SHOPTYPE_Protect = 5
};

// One entry of a group.
struct T_PayData
{
    static constexpr int kBuilding = 0;
    static constexpr int kGemPurchase = 1;
    static constexpr int kGemPackage = 4;

    int kind = kBuilding;
    int resource = E_Pay_None; // gems, gold or elixir; none for buildings and shields
    int nameText = 0;
    int tipText = 0;
    int productId = 0; // the cash-shop product of a gem package
    // A gem package: US dollars and gems. A resource: the share of the storage to fill, 1 to fill it up. A shield:
    // its price in gems and its duration.
    float first = 0;
    float second = 0;
    std::string icon;
};

// One group of the configuration.
struct T_ShopData
{
    int type = 0;
    int nameText = 0;
    std::string image;
    std::vector<uint16_t> buildingIds;
    std::vector<T_PayData> items;
};

class ShopFrame : public FormBase, public ChaSingleton<ShopFrame>
{
public:
    static constexpr const char* kConfigFile = "xml/shop_config.xml";
    // The groups of kind; any other type lists buildings.
    static constexpr int kResourceGroup = 4;
    static constexpr int kProtectGroup = 5;
    static constexpr int kCountedGroups[] = {1, 2, 3};
    static constexpr float kCountSeconds = 0.02f;
    static constexpr int kCountSteps = 50;
    static constexpr int kSwellTag = 99;

    ShopFrame();
    ~ShopFrame() override;

    using FormBase::Show;
    void Show(E_SHOPTYPE type);
    // Shows the value, or counts the label towards it.
    void UpdatePlayerInfoData(E_UpdatePlayerType type, bool animated);
    void RefreshBuildNum(bool all);

    bool _loadConfig();
    const std::map<uint8_t, T_ShopData>& GetGroups() const { return m_groups; }
    int GetCurrentGroup() const { return m_currentGroup; }
    int GetBuildableNum() const { return m_buildableNum; }
    int GetMoneyStep() const { return m_moneyStep; }
    int GetCrystalStep() const { return m_crystalStep; }

protected:
    void _initUI() override;
    void _setText() override;

    void _refreshShopSubData(bool all);
    void _mainListClick(D_Control* control);
    void _ctrlClick(D_Control* control);
    void _listInfoClick(D_Control* control);
    void _listItemRotationEndEvt(engine::Node* node);
    void _subListClick(D_Control* control);
    void _playUpdateMoneyAnim(float seconds);
    void _playUpdateCrystalAnim(float seconds);

private:
    struct Counter;

    void _readGroup(const TableRow& group, size_t& gemPackages);
    void _showResourcePage(const T_ShopData& group);
    void _showProtectPage(const T_ShopData& group);
    void _showBuildingPage(const T_ShopData& group);
    void _fillResourceCard(D_Canvas* card, const T_PayData& item);
    void _fillGemPackageCard(D_Canvas* card, const T_PayData& item);
    void _fillBuildingRow(D_Canvas* row, uint16_t buildingId, const std::string& icon);
    bool _isBuildable(uint16_t buildingId) const;
    void _startCounting(const Counter& counter);
    void _countTick(const Counter& counter);
    Counter _moneyCounter();
    Counter _crystalCounter();
    const T_ShopData* _currentGroupData() const;

    D_Canvas* m_pMainCanvas = nullptr;
    D_Control* m_pBackCtrl = nullptr;
    D_Control* m_pTopLeftCtrl = nullptr;
    D_Control* m_pFreeGemCtrl = nullptr;
    D_Control* m_pChatCtrl = nullptr;
    D_Control* m_pStoreCtrl = nullptr;
    D_Canvas* m_pSubCanvas = nullptr;
    D_ListBox* m_pBuildingList = nullptr;
    D_ListBox* m_pResourceList = nullptr;
    int m_currentGroup = E_SHOPTYPE_Main;
    std::map<uint8_t, T_ShopData> m_groups;
    int m_buildableNum = 0;
    bool m_configLoaded = false;
    D_Label* m_pMoneyLabel = nullptr;
    D_Label* m_pCrystalLabel = nullptr;
    D_Label* m_pCashLabel = nullptr;
    int m_moneyStep = 0;
    int m_crystalStep = 0;
};

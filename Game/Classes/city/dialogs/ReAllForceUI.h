// Restores all that is short of one kind for one price: heroes' force, their soldiers, or worn strategy skills. Callers
// open it with showUI, and then name the kind.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

class ClientHeroInfo;

enum class EShowCellType
{
    HeroForce = 0,
    AllSoldiers = 1,
    TeamSoldiers = 2,
    Strategies = 3,
};

// A hero, a troop or a strategy skill in the dialog's grid.
class ReForceCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mercenary_cell.ccbi";

    ReForceCell() { loadLayout(SC_CCB_FILE_PATH); }

    // The id is a hero's, or a strategy's. One that is unknown leaves the picture and the texts as they were.
    void setID(EShowCellType type, int id);

private:
    void _showHero(const ClientHeroInfo& hero);
    void _showTroop(const ClientHeroInfo& hero);
    void _showStrategy(int id);
};

class ReAllForceUI : public UIDialog<ReAllForceUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mercenary_creeps.ccbi";

    // With nothing to restore, it says so in a tip and closes.
    void setShowType(EShowCellType type);
    void onButtonClicked();

private:
    void bindController(UIMembers& members) override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_rowSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView*) override;

    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onSoldierDataChanged(int heroId);

    void _resetShowHeroIDList();
    void _listTiredHeroes();
    void _listShortTroops(const std::vector<int>& heroIds);
    void _listWornStrategies();
    void _setOtherControlInfo();
    void _relistIfShown(int heroId);
    void _stopListening();
    int _shortfall() const;
    void _sendRequest() const;

    EShowCellType m_showType = EShowCellType::HeroForce;
    std::vector<int> m_ids;
    int m_price = 0;
    int m_currency = 0; // An E_PayInfoType.

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_rowSize;
    int m_cellsPerRow = 1;
};

// The hero list, the door to every hero screen: a horizontal table of hero tiles, first those that can be summoned,
// then the owned ones, then those whose shards are still being collected. Beside it are the buttons that fill every
// short troop, open the handbook and open recruiting, and the price of filling those troops.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <string>
#include <vector>

class ClientHeroInfo;
class SoldierInfo;

class HeroStorageUI : public UIDialog<HeroStorageUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_list_01.ccbi";

    ~HeroStorageUI() override;

    void onTreanSoldierButtonClicked();
    // Buys a full force for gems.
    void onRestoreVPButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onSoldierDataChanged(int heroId, const SoldierInfo* soldier);

    // "cell" is the tile of the index-th hero of the table, "cell_lv" the first owned hero of the level `index`.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    // Of the last opening.
    int getRowsPerColumn() const { return m_rowsPerColumn; }
    bool isSoldierShort() const { return m_isSoldierShort; }
    long long getTrainPrice() const { return m_trainPrice; }
    int getTrainResourceType() const { return m_trainResourceType; }
    // The summonable, the owned and the collecting heroes, in the table's order.
    static std::vector<int> heroOrder();

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size tableCellSizeForIndex(CUITableView*, unsigned) override { return m_columnSize; }
    engine::Size cellSizeForTable(CUITableView*) override { return m_columnSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _checkHeroNeedTreanSoldier();
    // The point of a tile in the table's container; false when its column is out of view or has no such tile.
    bool _tileTarget(int place, engine::Node*& node, engine::Node*& parent, float& x, float& y) const;

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_columnSize;
    int m_rowsPerColumn = 0;
    bool m_isSoldierShort = false;
    int m_trainResourceType = 0;
    long long m_trainPrice = 0;
};

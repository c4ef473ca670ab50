// The result of an extortion: the venue, the shard its elite copy yields, the heroes who went and what they brought
// back. It only shows; the server's reward message opens it through the extort overview.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/layout/WithLayout.h"
#include "ui/lists/CUITableView.h"

#include <utility>
#include <vector>

// One item of the reward, with its count.
class OrbitRewardCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_sharkback_cell.ccbi";

    OrbitRewardCell() { loadLayout(SC_CCB_FILE_PATH); }
    // Autoreleased; null when the layout cannot be read.
    static OrbitRewardCell* createCell();

    // An item that the table lacks leaves the cell as it was.
    void setItemID(int itemId, int count);
    int getItemID() const { return m_itemId; }

private:
    int m_itemId = 0;
};

class OrbitSharkCheckUI : public UIDialog<OrbitSharkCheckUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_check.ccbi";
    // Of the hero portrait in each hero slot.
    static constexpr int SC_SELECT_HERO_TAG = 102;

    // The whole reward message. Show the screen first.
    void onSetRewardInfo(const char* frame);

    const std::vector<std::pair<int, int>>& getRewards() const { return m_rewards; }
    int getCellsPerRow() const { return m_cellsPerRow; }
    CUITableView* getTable() const { return m_table; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _showHeroes(const std::vector<int>& heroIds);

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_cellSize;
    int m_cellsPerRow = 0;
    std::vector<engine::WeakRef<engine::Node>> m_heroSlots;
    // Item id and count, as the message lists them; they stay until the next message.
    std::vector<std::pair<int, int>> m_rewards;
};

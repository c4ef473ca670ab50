// The extort overview of the world map: the extortions left today, the heroes who are free, the map's income, and a
// grid of the venues whose elite copies heroes can be sent to. A venue leads to the choice of heroes; the overview
// also opens the result of an extortion when it arrives.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/layout/WithLayout.h"
#include "ui/lists/CUITableView.h"

#include <vector>

// One venue with an elite copy: its name, the shard it yields and the attempts left at it today.
class OrbitSharkCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_cell.ccbi";

    OrbitSharkCell() { loadLayout(SC_CCB_FILE_PATH); }
    // Autoreleased; null when the layout cannot be read.
    static OrbitSharkCell* createCell();

    // A venue without an elite copy, or whose copy the tables lack, leaves the cell as it was.
    void onSetVenueID(int venueId);
    int getVenueID() const { return m_venueId; }

    // Opens the choice of heroes over the overview.
    void onCellLayerClicked() const;
    // Buys one more attempt at the venue with gems.
    void onAddSharkButtonClicked() const;

private:
    void bindController(UIMembers& members) override;

    int m_venueId = 0;
};

class OrbitSharkUI : public UIDialog<OrbitSharkUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_venue_info.ccbi";
    // Between two collections of the income, in seconds.
    static constexpr int kCollectCoolDown = 60;

    // Collects the map's income, at most once a minute, whether the overview was closed in between or not.
    void onSharkButtonClicked();
    // Buys more extortions for today with gems.
    void onAddSharkTimesButtonClicked();
    void onTimer(int);
    void onSharkInfoChengd();
    void onVenueInfoChanged(const std::vector<int>& venueIds);
    // The extort reward message, as the server sent it: opens the result over whatever is shown.
    void onGetRewardCallback(const char* frame);

    // Also knows "cell": the index counts venue cells across the rows. The point is in the list's container.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    int getCellsPerRow() const { return m_cellsPerRow; }
    CUITableView* getTable() const { return m_table; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _showCounts();
    void _showIncomeAndInfo();
    void _reloadKeepingOffset();
    bool _canCollect() const;

    // Seconds on the game's clock. So far back at start that the first press always collects.
    static inline int m_nButtonClickedTime = -kCollectCoolDown;

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_cellSize;
    int m_cellsPerRow = 0;
};

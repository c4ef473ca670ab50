// The choice of the heroes who extort the elite copy of one venue: up to three heroes go into the slots and are sent
// together. It also pages through the venues with elite copies and buys extortions and attempts for gems. Its opener
// shows it and then names the venue.
#pragma once

#include "player/worldmap/SharkManager.h"
#include "ui/dialog/UIDialog.h"
#include "ui/layout/WithLayout.h"
#include "ui/lists/CUITableView.h"

#include <functional>
#include <vector>

// A hero in the list or in a slot: its portrait and level, and its cool-down from an earlier extortion.
class SharkSelectHeroCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_hero_cell.ccbi";

    SharkSelectHeroCell() { loadLayout(SC_CCB_FILE_PATH); }
    // Autoreleased; null when the layout cannot be read.
    static SharkSelectHeroCell* createCell();

    // Gets the hero's id on a press, unless the cell is locked.
    void onSetCallback(std::function<void(int heroId)> callback) { m_onSelect = std::move(callback); }
    void setSelected(bool selected) const;
    // A chosen hero's cell is locked. The last argument is not read. An unknown hero only unlocks the cell.
    void setHeroID(int heroId, bool chosen, int coolDownSeconds, int);
    int getHeroID() const { return m_heroId; }
    bool isLocked() const { return m_locked; }

private:
    void bindController(UIMembers& members) override;

    std::function<void(int)> m_onSelect;
    int m_heroId = 0;
    bool m_locked = false;
};

class OrbitSharkSelectUI : public UIDialog<OrbitSharkSelectUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_select.ccbi";
    // On CEventCenter, after a hero of the list went into a slot.
    static constexpr const char* kHeroSelected = "OrbitSharkHeroSelected";
    // Of the hero cell in each slot node.
    static constexpr int kSlotCellTag = 101;

    // Shows the venue and lists the heroes anew, with the slots empty. A venue without an elite copy changes nothing.
    void setVenueID(int venueId);
    int getVenueID() const { return m_venueId; }
    const std::vector<int>& getHeroList() const { return m_heroIds; }
    const std::vector<int>& getSelection() const { return m_selection; }

    void onSharkButtonClicked();
    // Empties the slot; the heroes behind it move up.
    void onHeroSelectButtonClicked(int slot);
    void onAddSharkTimesButtonClicked();
    void onAddVenueTimesButtonClicked();
    void onLastButtonClicked();
    void onNextButtonClicked();
    void onHeroSelected(int heroId);
    void onSharkInfoChengd();
    void onVenueInfoChanged(const std::vector<int>& venueIds);
    // A change of cool-downs shows at the next redraw.
    void onHeroCDTimeChanged() {}

    // Also knows "cell": the index counts hero cells across the rows. The point is in the list's container.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    unsigned getHeroesPerRow() const { return m_heroesPerRow; }
    CUITableView* getTable() const { return m_table; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _resetSelectHero();
    static bool _isVenueUseHeroID(int heroId, const std::vector<int>& heroIds);
    void _showCounts();
    void _sendHeroes() const;
    // When the player was short of gems and the shop has opened.
    void _closeWithOverview();
    // The venue `step` places on in the manager's list, going round; 0 when the shown one is not listed.
    int _venueBeside(int step) const;

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_cellSize;
    unsigned m_heroesPerRow = 0;
    std::vector<int> m_heroIds;
    std::vector<int> m_selection;
    std::vector<engine::WeakRef<engine::Node>> m_slots;
    int m_venueId = 0;

    // What the last full showing of a venue found, to tell a used attempt from a bought one.
    static inline SharkInfo m_lastShown{};
};

// The hero handbook: every hero of the table as a card, in four tabs by hero type, with how many the player holds. The
// hero list opens it, and its return button goes back there.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class HeroPictorialUI : public UIDialog<HeroPictorialUI>, public CUITableViewDataSource, public CUITableViewDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_pictorial.ccbi";
    static constexpr int kTabCount = 4;
    // The tag of the card in each cell of the list.
    static constexpr int kCardTag = 1;

    // Of one hero type: the player's active heroes, and all that the player holds in any of the three groups.
    struct HeroHandVal
    {
        std::int16_t active = 0;
        std::int16_t held = 0;
    };

    // Tab k lists the heroes of type k + 1.
    void _clkTab(int tab);
    void _clkReturn();
    void _setHeroHandValue();

    int getCurrentTab() const { return m_nCurrentTab; }
    const std::vector<int>& getTabHeroes(int tab) const;

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView*, CUITableViewCell*) override {}

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    int m_nCurrentTab = -1; // -1 until the first showing
    std::array<std::vector<int>, kTabCount> m_heroLists;
    engine::WeakRef<CUITableView> m_list;
    engine::Size m_cellSize;
    std::map<int, HeroHandVal> m_counts; // by hero type
};

// Stations heroes in the towers of the own city: one tower with its slots above, all of the player's heroes below.
// It only sends requests, and redraws when the stationing has changed.
#pragma once

#include "city/CCityHeroAttachManager.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

class ClientHeroInfo;

class BatteryIntoHeroUI : public UIDialog<BatteryIntoHeroUI>,
                          private CUITableViewDataSource,
                          private ICityHeroAttachManagerListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/tower_talent.ccbi";

    // Does nothing for an index without a building.
    void show(int towerIndex);
    // A tap on a hero in the list, and on a slot, which counts from 0.
    void onCellClicked(int heroId);
    void onClickHeroWin(int slot);
    void setBatteryIntoHeroInfo();

    // Of the own city.
    static CCityHeroAttachManager* getCCityHeroAttachManager();

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;
    void onAttachHeroChanged(int buildIndex, int place, int heroId) override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _showTower(int type);
    void _showSlot(int type, int slot);
    void _showSlotHero(int number, const ClientHeroInfo* hero);
    void _showSlotLevel(int type, int number, unsigned experience);
    void _onClickLastBattery() { _stepThroughTowers(-1); }
    void _onClickNextBattery() { _stepThroughTowers(1); }
    void _stepThroughTowers(int step);
    void _enterHero(int heroId);
    void _emptySlot(int slot) const;

    int m_tower = 0;
    // Of the tower that was opened, whichever is shown.
    int m_slotCount = 0;
    int m_selectedSlot = 0;
    std::vector<int> m_towers;
    engine::WeakRef<CUITableView> m_table;
    engine::Size m_cellSize;
};

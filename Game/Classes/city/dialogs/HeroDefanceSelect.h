// Chooses the defenders of the own city's hero camps: a card for each of the first five camps above, all of the
// player's heroes below. A tap on a hero stations it in the selected card's camp; a second tap on that card empties the
// camp.
#pragma once

#include "city/CCityHeroAttachManager.h"
#include "city/dialogs/DefanceCellStruct.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <array>

struct TroopRefill;

class HeroDefanceSelect : public UIDialog<HeroDefanceSelect>,
                          private CUITableViewDataSource,
                          private ICityHeroAttachManagerListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_defender_select.ccbi";
    // On CEventCenter, with the index of the card.
    static constexpr const char* kSelectionChanged = "HeroDefenceSelectChanged";
    static constexpr int kNoCard = -1;

    // Opens with the card of that camp selected.
    void onShowDefanceSelectUI(int campIndex);
    int getCurrentSelectedCell() const { return m_selectedCard; }
    int getLastTappedHero() const { return m_lastTappedHero; }
    // The hero that guards the card's camp, and the hero of that row of the list; 0 for none.
    int heroOfCard(int card) const;
    int heroInList(int row) const;

    // Also knows "cell", a hero in the list, and "car", an empty card. Their point is in the parent's space.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

private:
    static constexpr int kCardCount = 5;

    struct BuildingInfo
    {
        int buildIndex = 0;
        int heroId = 0;
    };

    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView*) override { return static_cast<unsigned>(m_heroIds.size()); }

    void onAttachHeroChanged(int buildIndex, int place, int heroId) override;
    void onHeroDataChanged(int heroId);

    void onCellSelected(int card);
    void onHeroIconClicked(int heroId);
    void onAddSoldierButtonClicked(int card);
    void onMessageBoxClicked(const TroopRefill& refill, int shortfall);
    void onShowHeroInfoButtonClicked(int card);

    void _readCamps();
    void _setCurrentSelectCarCell(int card);
    void _refreshList();
    static bool _isCard(int index) { return index >= 0 && index < kCardCount; }
    // Places in m_camps, which are also the cards' indexes; kNoCard when there is no such camp.
    int _getBuildingIndex(int buildIndex) const { return _findCamp(&BuildingInfo::buildIndex, buildIndex); }
    int _campOfHero(int heroId) const { return _findCamp(&BuildingInfo::heroId, heroId); }
    int _findCamp(int BuildingInfo::*field, int value) const;

    std::array<DefanceCellStruct, kCardCount> m_cards;
    std::vector<BuildingInfo> m_camps;
    int m_wantedCamp = 0;
    int m_selectedCard = kNoCard;

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_cellSize;
    std::vector<int> m_heroIds;
    int m_lastTappedHero = 0;
};

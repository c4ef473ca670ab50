// The line-up before a battle: the player taps heroes into the team's slots and out again, sees what refilling them
// and the strategy skills would cost, and enters the battle. The team itself is SquadMgr's.
#pragma once

#include "session/BattleType.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <optional>

class SquadCellUI;
struct HeroSquadData;

class SquadUI : public UIDialog<SquadUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/attack_select.ccbi";
    static constexpr int SC_EATCH_ROW_COUNT = 4;

    // The three values go into the battle request as they are.
    void OpenUI(BATTLE_TYPE type, long long target, int extra);
    // Always with the animation.
    void closeUI(bool immediately) override;

    BATTLE_TYPE getBattleType() const { return m_battleType; }
    int getCurTeamID() const { return m_teamId; }
    // One slot for each hero camp of the city.
    static int getOpenTeamMemberNum();
    // Empty for a hero that the player does not own, or that leads no soldiers.
    std::optional<HeroSquadData> getHeroData(int heroId) const;

    // Fills the slots from the team, and then the costs.
    void setSquadUIInfo();
    void setTextInfo();

    // The hero flies to the first free slot from that point of the world. False when it cannot join.
    bool addSquadHero(const HeroSquadData& hero, const engine::Point& from);
    void onClickCancelHero(int heroId);

    // A cell of the hero list; null while its row is out of view.
    SquadCellUI* getCellAtIdx(int index) const;
    // Also knows "herocell", with a place in the hero list as the index.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_rowSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    CUITableViewCell* _makeRow() const;

    const std::vector<int>& _team() const;
    void _fillSlot(int slot, bool isOpen);
    void _showSwitches();
    void _showForceCost();

    void onClickEnterBattle();

    BATTLE_TYPE m_battleType = BATTLE_TYPE::None;
    long long m_target = -1;
    int m_extra = 0;
    int m_teamId = 0;

    engine::WeakRef<CUITableView> m_table;
    engine::Size m_rowSize;
};

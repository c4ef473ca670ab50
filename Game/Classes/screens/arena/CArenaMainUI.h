// The arena's lobby: the player's standing and challenges, and four opponents to choose from. It keeps none of that
// itself; CArenaDataManager has it redraw. It makes way for a fight, and opens again when the player is back.
#pragma once

#include "session/SessionListeners.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/CPopWindowManager.h"

struct ArenaEnemyInfo;

class CArenaMainUI : public UIDialog<CArenaMainUI>, public IArenaListener, public IPopWindow
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/arena_match.ccbi";

    CArenaMainUI();

    // These do nothing while the dialog is closed.
    void updateAllUI();
    void showAllCell();
    void showFreshInfo();

    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;
    void onArena(eARENA_EVENT event) override;
    void onPopWindow() override { showUI(false); }
    bool isWinVisible() override { return isVisible(); }

private:
    static constexpr int kCellCount = 4;
    static constexpr int kNoSelection = -1;

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onDialogShowed() override;
    void onClose() override;

    void showMyInfo();
    void showMyChallengeInfo();
    void showRewardCanGetNum();
    void iniSingleCell(int index, const ArenaEnemyInfo& enemy);
    Widget _cellMember(std::string_view prefix, int index) const { return member(numbered(prefix, index + 1)); }
    Widget _cellButton(int index) const;
    Widget _figure(int index) const;
    Widget _highlight(int index) const;

    void clickEnemyCell(int index);
    void onClickFight();
    void onClickBuyTimes();
    void onClickRefresh();
    void onClickRecord();
    void onClickShop();

    void playRankAnimation();
    void onClickCancleEffect();

    // It outlasts a change of opponents.
    int m_selected = kNoSelection;
    // The rank-up effect's layout, while it is shown.
    engine::WeakRef<engine::Node> m_effect;
};

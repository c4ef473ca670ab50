// The HUD of a raid or a PvE battle. It shows and closes itself with the raid session and follows its events. The
// session reads from it what the next tap on the map deploys: the selected card or the selected guild flag, never both.
// The cards, the flags and the rage gauge are in CBattleUICards.cpp.
#pragma once

#include "battle/skills/CRageSKillManger.h"
#include "session/SessionListeners.h"
#include "session/screens/LootGauge.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/FrameManager.h"
#include "ui/lists/CUITableView.h"

#include <array>

class CBattleCell;

class CBattleUI : public UIDialog<CBattleUI>,
                  public IFrameListener,
                  public IBattleListener,
                  public IRageEvent,
                  private CUITableViewDataSource,
                  private CUITableViewDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/attack_battle.ccbi";
    static constexpr int kNone = -1;

    CBattleUI();

    // The cards are the session's heroes, then its spells.
    int getCurSel() const { return m_selectedCard; }
    int getStrageIndexByUiIndex(int card) const { return card - m_heroCardCount; }
    int getUIIndexByStrageIndex(int spell) const { return spell + m_heroCardCount; }
    // An index of the session's flags, or kNone.
    int getCurSelConsortiaFlag() const;
    // Null for a card that is out of view.
    CBattleCell* getCellByIndex(int card) const;
    // Called with the card's index after each tap on one.
    void setOnCellClicked(const std::function<void(int)>& callback) { m_onCellClicked = callback; }
    // Also knows "cell", with a card as the index.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    // In ten-thousandths of a point.
    int getCurRage() const { return m_rage; }
    // In battle frames.
    int getToyCoolDown(int toyId) const;

    void onGameStateChange() override;

    void onBattle(eBATTLE_EVENT event, ToyParam* param) override;
    void onBattleReset() override;
    void onHpChange(int oldHp, const CToy* toy) override;
    void onUpdateStrategy(eSTRATEGY_EVENT event, unsigned spellIndex) override;

    void onSkillCoolDownOver(int toyId) override { onCoolDownLeftNotice(toyId, 0); }
    void onSkillCastSueecss(int toyId, int frames) override { onCoolDownLeftNotice(toyId, frames); }
    void onCoolDownLeftNotice(int toyId, int frames) override;
    void onRageUpdate(int rage) override;

private:
    static constexpr int kFlagSlots = 2;
    static constexpr int kStars = 3;

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;
    void _hideWhatTheBattleLacks();

    void _onScore(eBATTLE_EVENT event, const ToyParam& param);
    void _showOpponentName();
    void _showLoot();
    void updataPlayerInfo();
    void initDlgInfo();
    void onStart();
    void updataTime();
    void updateSpeed();
    void setDestroyPercent(int percent);
    void doStarAnimation(int index);

    void onNextClicked();
    void onAddSpeed();
    void onEndBattleClicked();

    void initHeroCell();
    void _makeStrip();
    engine::Size cellSizeForTable(CUITableView*) override { return m_cardSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView*) override { return static_cast<unsigned>(m_cardCount); }
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void selectHero(int card);
    void onPushHero();
    void autoSelectCell();

    void _bindFlagButtons(UIMembers& members);
    void _clearFlagSlots();
    void resetConsortiaFlag();
    void selectFlag(int slot);
    Widget _flagMember(std::string_view prefix, int slot) const { return member(numbered(prefix, slot + 1)); }

    void readRageUI();
    void updateRage(int rage);

    LootGauge m_gold;
    LootGauge m_elixir;
    int m_nextCost = 0;
    bool m_nextRequested = false;
    std::array<Widget, kStars> m_starEffects;

    engine::WeakRef<CUITableView> m_strip;
    engine::Size m_cardSize;
    int m_cardCount = 0;
    int m_heroCardCount = 0;
    int m_selectedCard = kNone;
    std::function<void(int)> m_onCellClicked;

    std::array<int, kFlagSlots> m_flagInSlot{kNone, kNone};
    int m_selectedFlagSlot = kNone;

    Widget m_rageGauge;
    Widget m_rageLabel;
    Widget m_rageBar;
    int m_rage = 0;
    std::map<int, int> m_coolDowns; // By the hero's running id.
};

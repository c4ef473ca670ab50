// The screen that lies over the arena. The player picks heroes from its list and sends them to the bases on the map;
// in the fight it shows the health of both sides' keeps, and offers to surrender. It opens and closes with the session.
#pragma once

#include "session/SessionListeners.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/FrameManager.h"
#include "ui/lists/UIList.h"

class ClientHeroInfo;
struct CellTypeInfo;

class CArenaBattleUI : public UIDialog<CArenaBattleUI>, public IFrameListener, public IArenaListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/arena_battle.ccbi";

    CArenaBattleUI();

    // Puts the selected hero on that cell, if it belongs to one of the player's bases.
    void SendHero(int cellX, int cellY, const CellTypeInfo* base);

    void onGameStateChange() override;
    void onArena(eARENA_EVENT event) override;
    void onHpChange(int oldHp, const CToy* toy) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    void onStartClicked();
    void onResetClicked();
    void onSurrenderClicked();

    void _fillHero(UIMembers& cell, int index) const;
    void _select(int index);
    void autoSelect();

    void _showSides();
    void _showFightControls();
    void updataTime();
    void updataPushHero();

    UIList m_heroList;
    int m_selected = 0; // An index into the owned heroes.
};

// The older frame over a defensive battle (game state 16), on layout "DefensiveBattleWatchFrame.xml": a count-down
// of the preparation and of the battle, a big number in the last seconds, and a button that ends the battle. When the
// battle time runs out the reward frame is shown. Nothing in the game makes one, so g_pDefendsiveBattleWatchFrame stays
// null there.
#pragma once

#include "ui/frames/hud/PlayerInfoFrame.h"

#include <cstdint>

class D_Label;

enum E_DefensiveBattleStatus : int32_t
{
    E_DefensiveBattle_None = -1,
    E_DefensiveBattle_Preparation = 0,
    E_DefensiveBattle_Battle = 1,
    E_DefensiveBattle_Finished = 2,
};

class DefendsiveBattleWatchFrame : public PlayerInfoFrame
{
public:
    static constexpr float kPreparationSeconds = 10.5f;
    static constexpr float kBattleSeconds = 60.5f;
    // From here on the seconds left also show as a big number.
    static constexpr float kLastSeconds = 3;

    DefendsiveBattleWatchFrame();
    ~DefendsiveBattleWatchFrame() override;

    // Another status than the current one starts its time; one outside the three is kept and does nothing.
    void SetStatus(E_DefensiveBattleStatus status);
    E_DefensiveBattleStatus GetStatus() const { return m_status; }
    float GetTimeLeft() const { return m_timeLeft; }
    void Update(float seconds);
    void StartNextBattle();
    void ShowReward();

    void CheckBattleComplete() { BattleComplete(); }
    void BattleComplete() {}
    void BattleFail() {}
    void UpdateUI() {}

    void _btnClick(D_Control* control);

protected:
    void _initUI() override;
    void _initData() override;

private:
    void _showTime();

    D_Control* m_pEndBattleBtn = nullptr;
    D_Label* m_pBattleIdLabel = nullptr;
    D_Control* m_pTimeCanvas = nullptr;
    D_Label* m_pTimeLabel = nullptr;
    D_Label* m_pBigNumberLabel = nullptr;
    D_Label* m_pTipLabel = nullptr;
    E_DefensiveBattleStatus m_status = E_DefensiveBattle_None;
    float m_timeLeft = 0;
};

// Null unless a DefendsiveBattleWatchFrame has been made.
inline DefendsiveBattleWatchFrame* g_pDefendsiveBattleWatchFrame = nullptr;

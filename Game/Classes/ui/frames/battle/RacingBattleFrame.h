// The small older frame of a racing battle, on layout "RacingBattle.xml": a tip over the battle. Nothing in the game
// makes one, so g_pRacingBattleFrame stays null there.
#pragma once

#include "ui/frames/FormBase.h"

class D_Label;

class RacingBattleFrame : public FormBase
{
public:
    static constexpr int kZOrder = 99;

    RacingBattleFrame();
    ~RacingBattleFrame() override;

    using FormBase::Show;
    void Show(char) { FormBase::Show(); }

    D_Label* GetTipLabel() const { return m_pTipLabel; }

protected:
    void _initUI() override;

private:
    D_Label* m_pTipLabel = nullptr;
};

// Null unless a RacingBattleFrame has been made.
inline RacingBattleFrame* g_pRacingBattleFrame = nullptr;

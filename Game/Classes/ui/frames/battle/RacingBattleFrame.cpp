/*
 * Shows a centred layout and, only if its TipLabel is found, raises the whole frame to z-order 99;
 * without m_pFrame the set-up stops early.
 */
#include "ui/frames/battle/RacingBattleFrame.h"

#include "ui/controls/D_Label.h"
#include "ui/frames/FrameBinding.h"

RacingBattleFrame::RacingBattleFrame() : FormBase("RacingBattle.xml")
{
    m_center = true;
}

RacingBattleFrame::~RacingBattleFrame()
{
    if (g_pRacingBattleFrame == this)
        g_pRacingBattleFrame = nullptr;
}

void RacingBattleFrame::_initUI()
{
    FormBase::_initUI();
    if (!m_pFrame)
        return;
    m_pTipLabel = frame::find<D_Label>(m_pFrame.get(), "TipLabel");
    if (m_pTipLabel)
        m_pFrame->ZOrder(kZOrder);
}

#include "ui/frames/battle/DefendsiveBattleWatchFrame.h"

#include "Engine/actions/Actions.h"
#include "core/app/GameLogic.h"
#include "data/legacy/StaticDB.h"
#include "player/OtherPlayers.h"
#include "player/Player.h"
#include "scene/nodes/GameAIManager.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/FrameBinding.h"
#include "ui/frames/battle/DefensiveBattleRewardFrame.h"

#include <cmath>

namespace act = engine::act;

namespace
{

constexpr unsigned kPreparationTip = 1501;
constexpr unsigned kBattleTip = 1502;
constexpr unsigned kEndBattleText = 1504;

constexpr float kBigNumberSeconds = 0.6f;
constexpr float kBigNumberGrowth = 2;
constexpr float kBigNumberFade = 1;

bool watchingDefence()
{
    return GameLogic::singleton()->GetState() == E_Game_State::WatchDefence;
}

} // namespace

DefendsiveBattleWatchFrame::DefendsiveBattleWatchFrame() : PlayerInfoFrame("DefensiveBattleWatchFrame.xml") {}

DefendsiveBattleWatchFrame::~DefendsiveBattleWatchFrame()
{
    if (g_pDefendsiveBattleWatchFrame == this)
        g_pDefendsiveBattleWatchFrame = nullptr;
}

void DefendsiveBattleWatchFrame::_initUI()
{
    PlayerInfoFrame::_initUI();
    FrameBinding binding(m_pFrame.get());
    const D_Control* centre = binding.find<D_Canvas>("CanvasCenter");
    m_pEndBattleBtn = binding.find("BtnEndBattle", centre);
    frame::onRelease(m_pEndBattleBtn, this, &DefendsiveBattleWatchFrame::_btnClick);
    m_pBattleIdLabel = binding.find<D_Label>("LabelBattleId");
    m_pTimeCanvas = binding.find<D_Canvas>("CanvasTime", centre);
    m_pTimeLabel = binding.find<D_Label>("LabelTime", m_pTimeCanvas);
    m_pBigNumberLabel = binding.find<D_Label>("LabelTime_1", m_pTimeCanvas);
    m_pTipLabel = binding.find<D_Label>("LabelTip", m_pTimeCanvas);
}

void DefendsiveBattleWatchFrame::_initData()
{
    if (!watchingDefence())
        return;
    frame::setText(frame::find(m_pEndBattleBtn, "Label"), GetTextInfo(kEndBattleText));
    m_status = E_DefensiveBattle_None;
    SetStatus(E_DefensiveBattle_Battle);
    UpdateUI();
}

void DefendsiveBattleWatchFrame::SetStatus(E_DefensiveBattleStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    switch (status)
    {
    case E_DefensiveBattle_Preparation:
        frame::setText(m_pTipLabel, GetTextInfo(kPreparationTip));
        m_timeLeft = kPreparationSeconds;
        Update(0);
        break;
    case E_DefensiveBattle_Battle:
        frame::setText(m_pTipLabel, GetTextInfo(kBattleTip));
        m_timeLeft = kBattleSeconds;
        Update(0);
        break;
    case E_DefensiveBattle_Finished:
        m_timeLeft = 0;
        break;
    default:
        break;
    }
}

void DefendsiveBattleWatchFrame::Update(float seconds)
{
    if (!watchingDefence() || (m_status != E_DefensiveBattle_Preparation && m_status != E_DefensiveBattle_Battle))
        return;
    if (m_pTimeLabel)
        m_pTimeLabel->stopAllActions();
    if (seconds >= m_timeLeft)
    {
        if (m_pBigNumberLabel)
        {
            m_pBigNumberLabel->stopAllActions();
            m_pBigNumberLabel->setVisible(false);
        }
        if (m_status == E_DefensiveBattle_Preparation)
        {
            SetStatus(E_DefensiveBattle_Battle);
        }
        else
        {
            CheckBattleComplete();
            SetStatus(E_DefensiveBattle_Finished);
            ShowReward();
        }
    }
    else
    {
        m_timeLeft -= seconds;
    }
    _showTime();
}

void DefendsiveBattleWatchFrame::_showTime()
{
    const int whole = static_cast<int>(m_timeLeft);
    frame::setText(m_pTimeLabel, m_timeLeft > 60 ? std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s"
                                                 : std::to_string(whole) + "s");
    if (m_timeLeft > kLastSeconds || !m_pBigNumberLabel)
        return;
    m_pBigNumberLabel->stopAllActions();
    m_pBigNumberLabel->StopFadeOut();
    m_pBigNumberLabel->setVisible(true);
    m_pBigNumberLabel->SetText(std::to_string(whole).c_str());
    m_pBigNumberLabel->setScale(1.0f);
    m_pBigNumberLabel->runAction(act::scaleBy(kBigNumberSeconds, kBigNumberGrowth));
    m_pBigNumberLabel->FadeOut(kBigNumberFade);
}

void DefendsiveBattleWatchFrame::StartNextBattle()
{
    UpdateUI();
    SetStatus(E_DefensiveBattle_Battle);
}

void DefendsiveBattleWatchFrame::ShowReward()
{
    if (g_pDefensiveBattleRewardFrame && !g_pDefensiveBattleRewardFrame->IsShow())
        g_pDefensiveBattleRewardFrame->Show();
}

void DefendsiveBattleWatchFrame::_btnClick(D_Control* control)
{
    if (control != m_pEndBattleBtn || !watchingDefence())
        return;
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetChoosePlayer()->ResetAll();
}

#include "core/NotBuilt.h"
#include "ui/frames/DefensiveBattleRewardFrame.h"
#include "ui/frames/FormBase.h"
#include "ui/frames/GameFrame.h"
#include "ui/frames/ShopFrame.h"
#include "ui/frames/MsgInfoFrame.h"
#include "ui/frames/SettingFrame.h"

void MsgInfoFrame::ShowMsg(const char*)
{
    NOT_BUILT();
}

void SettingFrame::UnDisplayBindCanvs()
{
    NOT_BUILT();
}

void FormBase::Show()
{
    NOT_BUILT();
}

void FormBase::Close()
{
    NOT_BUILT();
}

bool DefensiveBattleRewardFrame::IsShow() const
{
    NOT_BUILT();
    return false;
}

void DefensiveBattleRewardFrame::Update(float)
{
    NOT_BUILT();
}

bool GameFrame::IsShow() const
{
    NOT_BUILT();
    return false;
}

void GameFrame::Update(float)
{
    NOT_BUILT();
}

bool ShopFrame::IsShow() const
{
    NOT_BUILT();
    return false;
}

void ShopFrame::UpdatePlayerInfoData(E_UpdatePlayerType, bool)
{
    NOT_BUILT();
}

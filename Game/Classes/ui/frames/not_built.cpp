#include "core/NotBuilt.h"
#include "ui/frames/FormBase.h"
#include "ui/frames/MsgInfoFrame.h"
#include "ui/frames/SettingFrame.h"
#include "ui/frames/ShopFrame.h"

void MsgInfoFrame::ShowMsg(const char*)
{
    NOT_BUILT();
}

void SettingFrame::UnDisplayBindCanvs()
{
    NOT_BUILT();
}

void FormBase::Update(float)
{
    NOT_BUILT();
}

void ShopFrame::UpdatePlayerInfoData(E_UpdatePlayerType, bool)
{
    NOT_BUILT();
}

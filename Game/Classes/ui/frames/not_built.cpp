#include "core/NotBuilt.h"
#include "ui/frames/FormBase.h"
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

#include "core/NotBuilt.h"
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

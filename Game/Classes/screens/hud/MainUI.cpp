#include "screens/hud/MainUI.h"

#include "ui/actions/C9ScaleSpritePorgress.h"

MainUI* MainUI::ms_this = nullptr;

MainUI* MainUI::singleton()
{
    if (!ms_this)
        ms_this = new MainUI;
    return ms_this;
}

MainUI::MainUI()
{
    setTouchTransparent(true);
}

MainUI::~MainUI() = default;

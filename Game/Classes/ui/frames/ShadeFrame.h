// A full-screen older frame that only takes the touches of what lies behind it. Nothing makes it on the game's road,
// so its pointer stays null there.
#pragma once

#include "ui/frames/FormBase.h"

class ShadeFrame : public BaseFrame
{
public:
    ShadeFrame();

protected:
    void _initUI() override;
    void _btnClick(D_Control* control);
};

// Null unless a shade has been made.
inline ShadeFrame* g_pShadeFrame = nullptr;

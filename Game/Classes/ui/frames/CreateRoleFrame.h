// The older frame that asks a new player for a name and sends it to the game server. The switch to the own city makes
// it and closes it; without a layout neither shows anything.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

class D_Canvas;

class CreateRoleFrame : public FormBase, public ChaSingleton<CreateRoleFrame>
{
public:
    static constexpr int kNameBytes = 32;

    CreateRoleFrame();

protected:
    void _initUI() override;
    void _initData() override;
    void _clickEvt(D_Control* control);

private:
    D_Canvas* m_pOkCtrl = nullptr;
};

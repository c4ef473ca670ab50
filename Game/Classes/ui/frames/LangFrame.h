// The older list of languages: the current one is greyed and cannot be chosen, a tap on another switches to it.
// Nothing makes the frame on the game's road.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

class D_ListBox;

class LangFrame : public BaseFrame, public ChaSingleton<LangFrame>
{
public:
    static constexpr int kLanguages = 13;
    static constexpr const char* kCurrentBackground = "ui/res/button/btn_gray.png.pvr.ccz";
    static constexpr const char* kOtherBackground = "ui/res/button/btn_green.png.pvr.ccz";

    LangFrame();

protected:
    void _initUI() override;
    void _initData() override;
    void _listBoxClickEvt(D_Control* control);
    void _clickEvt(D_Control* control);

private:
    void _markRows();

    D_ListBox* m_pLangList = nullptr;
    D_Control* m_pCloseCtrl = nullptr;
};

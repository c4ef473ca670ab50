// The older frame for inviting friends: a text to send and how many may be invited. Its submit button does nothing;
// closing it brings back the frame that opened it. Nothing makes it on the game's road.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

class D_Canvas;
class D_EditBox;

class InviteFrame : public FormBase, public ChaSingleton<InviteFrame>
{
public:
    static constexpr int kMaxTextLength = 64;

    InviteFrame();

    using FormBase::Show;
    void Show(FormBase* owner);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* control) override;
    void _clickEvt(D_Control* control);

private:
    D_Canvas* m_pSubmitCanvas = nullptr;
    D_EditBox* m_pContentEdit = nullptr;
    D_Label* m_pNumLabel = nullptr;
    FormBase* m_pOwner = nullptr;
};

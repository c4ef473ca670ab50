// The message box that asks for a text. CMessageBoxMgr owns it.
#pragma once

#include "ui/boxes/CMessageBoxBase.h"

class CUITextEditor;

class CMessageBoxWithEditBox : public CMessageBoxBase
{
public:
    // Gets what has been typed, whichever button was pressed.
    using Callback = std::function<void(eMessageBoxEvent, std::string& text)>;

    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/message_box_3.ccbi";
    const char* getCCBIPath() override { return SC_CCB_FILE_PATH; }

    void setParam(const editBoxParam& param) { m_param = param; }
    void setFunCall(const Callback& callback) { m_callback = callback; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void onClose() override;
    void report(eMessageBoxEvent event) override;
    void _setUpEditor();

    editBoxParam m_param;
    Callback m_callback;
    engine::WeakRef<CUITextEditor> m_pEditor;
};

// The message box with one button. CMessageBoxMgr owns the shared one and a pool of others.
#pragma once

#include "ui/boxes/CMessageBoxBase.h"

class CMessageBoxWithOneButton : public CMessageBoxBase
{
public:
    using Callback = std::function<void(eMessageBoxEvent)>;

    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/message_box_1.ccbi";
    const char* getCCBIPath() override { return SC_CCB_FILE_PATH; }

    void setParam(const oneButtonParam& param) { m_param = param; }
    void setFunCall(const Callback& callback) { m_callback = callback; }
    // Called once, when the box next closes for whatever reason.
    void setCloseFunCall(const std::function<void()>& callback) { m_closeCallback = callback; }
    // Appends a number to the UI name, so that several boxes can be open side by side.
    void setUIKey(int key);
    void closeByBackKey() override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void onClose() override;
    void report(eMessageBoxEvent event) override;

    oneButtonParam m_param;
    Callback m_callback;
    std::function<void()> m_closeCallback;
};

#include "ui/boxes/CMessageBoxWithOneButton.h"

void CMessageBoxWithOneButton::setUIKey(int key)
{
    setUIName(numbered(std::string(getUIName()) + "_", key).c_str());
}

void CMessageBoxWithOneButton::bindController(UIMembers&)
{
    reportOnTap("m_pBtnEnter", eMessageBoxEvent::Confirm);
    reportOnTap("m_pBtnCose", eMessageBoxEvent::Confirm); // The button with the icon.
    reportOnTap("m_pBtnClose", eMessageBoxEvent::Cancel);
}

// The back key answers as the close button does. A box that it closed silently would drop its answer, and the
// connection alert's answer is the only way back to the servers.
void CMessageBoxWithOneButton::closeByBackKey()
{
    onClick(eMessageBoxEvent::Cancel);
}

void CMessageBoxWithOneButton::initControls()
{
    const bool hasIcon = !m_param.icon.empty();
    showTexts(m_param.title, m_param.info);
    members().setVisible({"m_pBtnEnter", "m_pTextGetReward"}, !hasIcon);
    member("m_pBtnCose").setVisible(hasIcon);
    member(hasIcon ? "m_pTextGetRewardIcon" : "m_pTextGetReward").setText(m_param.confirm);
    member("m_pImgIcon").setPicture(m_param.icon);
}

void CMessageBoxWithOneButton::onClose()
{
    m_callback = nullptr;
    m_param = {.title = m_param.title, .info = m_param.info};
    if (const auto closeCallback = std::exchange(m_closeCallback, nullptr))
        closeCallback();
}

void CMessageBoxWithOneButton::report(eMessageBoxEvent event)
{
    if (const Callback callback = m_callback)
        callback(event);
}

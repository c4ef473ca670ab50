/*
 * Offers a confirm button in two forms, with and without an icon, of which initControls shows one.
 * A tap goes through onClick to report, which passes the event to the callback.
 */
#include "ui/boxes/CMessageBoxWithTwoButton.h"

void CMessageBoxWithTwoButton::bindController(UIMembers&)
{
    reportOnTap("m_pBtnEnter", eMessageBoxEvent::Confirm);
    // Both forms report the same event, so the callback need not know which one was shown.
    reportOnTap("m_pBtnEnterIcon", eMessageBoxEvent::Confirm);
    reportOnTap("m_pBtnCancel", eMessageBoxEvent::Cancel);
    reportOnTap("m_pBtnClose", eMessageBoxEvent::Close);
}

void CMessageBoxWithTwoButton::initControls()
{
    const bool hasIcon = !m_param.icon.empty();
    showTexts(m_param.title, m_param.info);
    member("m_pTextCancel").setText(m_param.cancel).show();
    member("m_pBtnEnter").setVisible(!hasIcon);
    member("m_pBtnEnterIcon").setVisible(hasIcon);
    // The label must match the visible button, as each form has its own.
    member(hasIcon ? "m_pTextEnterIcon" : "m_pTextEnter").setText(m_param.confirm);
    member("m_pImgIcon").setPicture(m_param.icon).setVisible(hasIcon);
}

void CMessageBoxWithTwoButton::onClose()
{
    m_callback = nullptr;
    // A later box starts again with the standard button texts and no icon.
    m_param.reset();
}

void CMessageBoxWithTwoButton::report(eMessageBoxEvent event)
{
    if (const Callback callback = m_callback)
        callback(event);
}

#include "ui/boxes/CMessageBoxBase.h"

void CMessageBoxBase::onClick(eMessageBoxEvent event, bool immediately)
{
    // A callback that opens another box has this one cancelled, but it has had its answer already: a nested close only
    // closes, also when the callback first showed this box again, or the callback would be called a second time.
    if (m_reporting)
    {
        closeUI(immediately);
        return;
    }

    m_shownAgain = false;
    const bool wasReporting = std::exchange(m_reporting, true);
    report(event);
    m_reporting = wasReporting;
    if (!m_shownAgain)
        closeUI(immediately);
}

void CMessageBoxBase::showUI(bool immediately)
{
    m_shownAgain = true;
    CUIDialogManager::showUI(immediately);
}

void CMessageBoxBase::closeUI(bool immediately)
{
    m_shownAgain = false;
    CUIDialogManager::closeUI(immediately);
}

void CMessageBoxBase::reportOnTap(std::string_view button, eMessageBoxEvent event)
{
    members().onTap(button, [this, event] { onClick(event); });
}

void CMessageBoxBase::showTexts(const TextInfo& title, const TextInfo& info) const
{
    member("m_pTextTitle").setText(title).show();
    member("m_pTextInfo").setText(info).show();
}

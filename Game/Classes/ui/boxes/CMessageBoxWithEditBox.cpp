/*
 * Fills the box from its record, prepares the editor and hands the typed text to the callback. The
 * editor may be absent from the layout: each use checks for it, and the callback then gets an
 * empty text.
 */
#include "ui/boxes/CMessageBoxWithEditBox.h"

#include "ui/text/CUITextEditor.h"

namespace
{
constexpr int kLengthLimit = 60;
}

void CMessageBoxWithEditBox::bindController(UIMembers& members)
{
    m_pEditor = members.find<CUITextEditor>("m_pTextIntitle");
    reportOnTap("m_pBtnEnter", eMessageBoxEvent::Confirm);
    reportOnTap("m_pBtnClose", eMessageBoxEvent::Cancel);
    members.onTouchDown("m_pAllLayer", [this] {
        if (m_pEditor)
            m_pEditor->attachWithIME();
    });
}

void CMessageBoxWithEditBox::initControls()
{
    showTexts(m_param.title, m_param.info);
    if (member("m_pBtnEnter").show())
        member("m_pTextEnter").setText(m_param.confirm);
    if (m_pEditor)
        _setUpEditor();
}

// The text that the layout put into the editor is the key of its style.
void CMessageBoxWithEditBox::_setUpEditor()
{
    m_pEditor->setString("");
    m_pEditor->enableMultiline(true);
    m_pEditor->setLengthLimit(kLengthLimit);
    // White is the default that stands when there is no style, or one without a colour.
    m_pEditor->setColor(engine::kWhite);

    const TextInfo* style = TextConfigManager::singleton()->tryGetConfig(m_pEditor->getLayoutText());
    if (!style)
        return;
    if (style->m_bHasColor)
        m_pEditor->setColor({style->m_color.r, style->m_color.g, style->m_color.b});
    // A scale of zero or less counts as not given, and the editor keeps its own.
    if (style->m_fScale > 0)
        m_pEditor->setScale(style->m_fScale);
}

void CMessageBoxWithEditBox::onClose()
{
    // Neither the callback nor a special confirm text may carry over to the next showing.
    m_callback = nullptr;
    m_param.confirm = localised(kYesTextKey);
}

void CMessageBoxWithEditBox::report(eMessageBoxEvent event)
{
    // The callback may change this text, but it is a local copy, so the editor is not affected.
    std::string text = m_pEditor ? m_pEditor->getString() : std::string();
    if (const Callback callback = m_callback)
        callback(event, text);
}

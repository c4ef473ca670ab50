#include "ui/text/CUITextEditor.h"

void CUITextEditor::setPreferredSize(const engine::Size& size)
{
    if (size == m_preferredSize)
        return;
    m_preferredSize = size;
    _anchorInPreferredBox();
    _layOut();
}

void CUITextEditor::enableMultiline(bool multiline)
{
    m_multiline = multiline;
    _layOut();
}

void CUITextEditor::setAnchorPoint(const engine::Point& anchor)
{
    CUITextFieldTTF::setAnchorPoint(anchor);
    _anchorInPreferredBox();
}

void CUITextEditor::setContentSize(const engine::Size& size)
{
    CUITextFieldTTF::setContentSize(size);
    _anchorInPreferredBox();
}

void CUITextEditor::_anchorInPreferredBox()
{
    if (m_preferredSize.width <= 0 || m_preferredSize.height <= 0)
        return;
    m_anchorPointInPoints = {m_preferredSize.width * m_anchorPoint.x, m_preferredSize.height * m_anchorPoint.y};
    m_transformDirty = true;
}

void CUITextEditor::_layOut()
{
    setDimensions(m_multiline ? m_preferredSize : engine::Size());
    if (m_multiline || !getTexture())
        return;
    engine::Rect shown = getTexture()->getBounds();
    if (m_preferredSize.width > 0 && shown.size.width > m_preferredSize.width)
    {
        shown.origin.x = shown.size.width - m_preferredSize.width;
        shown.size.width = m_preferredSize.width;
    }
    setTextureRect(shown);
}

void CUITextEditor::insertText(std::string_view text)
{
    // The line feed takes no room, so Enter works in a full editor too.
    const size_t lineFeed = text.find('\n');
    std::string_view typed = text.substr(0, lineFeed);
    while (m_lengthLimit >= 0 && !typed.empty() && std::cmp_greater(getString().size() + typed.size(), m_lengthLimit))
        typed = withoutLastCharacter(typed);
    CUITextFieldTTF::insertText(std::string(typed) + (lineFeed != std::string_view::npos ? "\n" : ""));
}

bool CUITextEditor::onTouchBegan(engine::Touch* touch)
{
    return m_focusEnabled && isVisible() && getParent() && getParent()->isVisible() && _isInPreferredBox(touch);
}

void CUITextEditor::onTouchEnded(engine::Touch* touch)
{
    if (_isInPreferredBox(touch))
        attachWithIME();
}

bool CUITextEditor::_isInPreferredBox(const engine::Touch* touch) const
{
    return engine::Rect({}, m_preferredSize).contains(convertToNodeSpace(touch->getLocation()));
}

#include "ui/text/CUITextEditor.h"

void CUITextEditor::setPreferredSize(const engine::Size& size)
{
    if (size == m_preferredSize)
        return;
    m_preferredSize = size;
    if (_hasPreferredSize())
    {
        m_anchorPointInPoints = {size.width * m_anchorPoint.x, size.height * m_anchorPoint.y};
        m_transformDirty = true;
    }
    _layOut();
}

void CUITextEditor::setPreferredWidth(float width)
{
    m_preferredSize.width = width;
    _layOut();
}

void CUITextEditor::setPreferredHeight(float height)
{
    m_preferredSize.height = height;
    _layOut();
}

void CUITextEditor::enableMultiline(bool multiline)
{
    m_multiline = multiline;
    _layOut();
}

void CUITextEditor::setAnchorPoint(const engine::Point& anchor)
{
    if (anchor == m_anchorPoint)
        return;
    CUITextFieldTTF::setAnchorPoint(anchor);
    if (_hasPreferredSize())
        m_anchorPointInPoints = {m_preferredSize.width * anchor.x, m_preferredSize.height * anchor.y};
}

// A placed editor keeps its place in its box while its text grows.
void CUITextEditor::setContentSize(const engine::Size& size)
{
    if (size == m_contentSize)
        return;
    const engine::Point anchorInPoints = m_anchorPointInPoints;
    CUITextFieldTTF::setContentSize(size);
    if (_hasPreferredSize())
        m_anchorPointInPoints = anchorInPoints;
}

bool CUITextEditor::_hasPreferredSize() const
{
    return m_preferredSize.width > 0 && m_preferredSize.height > 0;
}

void CUITextEditor::_layOut()
{
    setDimensions(m_multiline ? m_preferredSize : engine::Size());
    if (m_multiline || !getTexture())
        return;
    engine::Rect shown = getTexture()->getBounds();
    // Without a width of its own the editor shows its whole line: a box of no width would hide what is typed.
    if (m_preferredSize.width > 0 && shown.size.width > m_preferredSize.width)
    {
        shown.origin.x = shown.size.width - m_preferredSize.width;
        shown.size.width = m_preferredSize.width;
    }
    setTextureRect(shown);
}

void CUITextEditor::insertText(std::string_view text)
{
    if (text.empty())
        return;
    // The limit counts every byte that arrives, a line feed and what follows it too, so in a full editor Enter
    // inserts nothing.
    if (m_lengthLimit >= 0)
    {
        const auto length = std::ssize(text);
        auto overflow = std::ssize(getString()) + length - m_lengthLimit;
        if (overflow > length)
            return;
        // What does not fit goes by whole characters: a cut inside one would put a broken character in the line.
        while (overflow > 0 && !text.empty())
        {
            const std::string_view kept = withoutLastCharacter(text);
            overflow -= std::ssize(text) - std::ssize(kept);
            text = kept;
        }
        if (text.empty())
            return;
    }
    const engine::Ref<CUITextEditor> self = this; // Enter may take the dialog down.
    CUITextFieldTTF::insertText(text);
    _layOut();
}

void CUITextEditor::deleteBackward()
{
    const engine::Ref<CUITextEditor> self = this;
    CUITextFieldTTF::deleteBackward();
    _layOut();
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

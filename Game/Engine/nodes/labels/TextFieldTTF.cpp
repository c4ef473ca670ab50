/*
 * Connects a text label to the keyboard: a successful attach opens it and a successful detach
 * closes it. Typed text and deletions are offered to the delegate first, and reach the label's
 * string only if it declines.
 */
#include "Engine/nodes/labels/TextFieldTTF.h"

namespace engine
{

namespace
{

// The length in bytes of the last UTF-8 character of the text.
std::size_t lastCharacterLength(std::string_view text)
{
    // Steps back over continuation bytes, whose top bits are 10, to the byte that starts the
    // character. For the bytes 61 C3 A9, A9 continues and C3 starts, so the length is 2.
    std::size_t length = 0;
    while (length < text.size())
    {
        ++length;
        const auto byte = static_cast<unsigned char>(text[text.size() - length]);
        if ((byte & 0xC0) != 0x80)
            break;
    }
    return length;
}

} // namespace

TextFieldTTF::~TextFieldTTF()
{
    // The delegate may be the derived part of this field, which is gone by now.
    m_delegate = nullptr;
    // During destruction this runs this class's own version, and canDetachWithIME() answers true
    // without a delegate.
    detachWithIME();
}

bool TextFieldTTF::attachWithIME()
{
    if (!ImeDelegate::attachWithIME())
        return false;
    ImeDispatcher::shared().setKeyboardOpen(true);
    return true;
}

bool TextFieldTTF::detachWithIME()
{
    if (!ImeDelegate::detachWithIME())
        return false;
    ImeDispatcher::shared().setKeyboardOpen(false);
    return true;
}

bool TextFieldTTF::canAttachWithIME()
{
    // The delegate's answer is inverted: its true refuses the attachment.
    return !(m_delegate && m_delegate->onTextFieldAttachWithIME(this));
}

bool TextFieldTTF::canDetachWithIME()
{
    return !(m_delegate && m_delegate->onTextFieldDetachWithIME(this));
}

void TextFieldTTF::insertText(std::string_view text)
{
    // The copy ends in a null character, which a string_view need not have and the delegate's C
    // string does.
    const std::string inserted(text);
    if (m_delegate && m_delegate->onTextFieldInsertText(this, inserted.c_str(), static_cast<int>(inserted.size())))
        return;
    setString(getString() + inserted);
}

void TextFieldTTF::deleteBackward()
{
    const std::string& text = getString();
    if (text.empty())
        return;
    const std::size_t length = lastCharacterLength(text);
    const std::string deleted = text.substr(text.size() - length);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(length)))
        return;
    setString(text.substr(0, text.size() - length));
}

} // namespace engine

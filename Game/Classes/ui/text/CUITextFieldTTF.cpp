/*
 * Keeps what was typed apart from what the label displays. Each change of the input, the
 * placeholder or the secure mode ends in _updateShownText, which picks the text to show and gives
 * it to the label. Keyboard events ask the delegate first, and change the input through setString
 * only if it lets them.
 */
#include "ui/text/CUITextFieldTTF.h"

#include <algorithm>

namespace
{

constexpr const char* kBullet = "\u2022";

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Of the two bytes of
// "é", C3 and A9, only C3 passes.
bool startsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

} // namespace

CUITextFieldTTF::~CUITextFieldTTF()
{
    m_delegate = nullptr; // It has no say, and may be gone already.
    CUITextFieldTTF::detachWithIME();
}

CUITextFieldTTF* CUITextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                           float fontSize)
{
    return textFieldWithPlaceHolder(placeholder, {}, engine::TextAlignment::Center, fontName, fontSize);
}

CUITextFieldTTF* CUITextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder,
                                                           const engine::Size& dimensions,
                                                           engine::TextAlignment alignment, const std::string& fontName,
                                                           float fontSize)
{
    auto* field = engine::make<CUITextFieldTTF>();
    if (!field->initWithString("", fontName, fontSize, dimensions, alignment))
        return nullptr;
    // The input is still empty here, so this also puts the placeholder on show.
    field->setPlaceHolder(placeholder);
    return field;
}

void CUITextFieldTTF::setString(const std::string& text)
{
    m_input = text;
    _updateShownText();
}

int CUITextFieldTTF::getCharCount() const
{
    return static_cast<int>(std::ranges::count_if(m_input, startsCharacter));
}

void CUITextFieldTTF::setPlaceHolder(const std::string& text)
{
    m_placeholder = text;
    _updateShownText();
}

void CUITextFieldTTF::setSecureTextEntry(bool secure)
{
    m_secure = secure;
    _updateShownText();
}

void CUITextFieldTTF::_updateShownText()
{
    std::string shown = m_secure ? std::string() : m_input;
    for (size_t byte = 0; m_secure && byte < m_input.size(); ++byte)
        shown += kBullet;
    // The call names the base class on purpose: this class's setString would store the placeholder
    // or the bullets as input and come back here without end.
    CUILabelTTF::setString(m_input.empty() ? m_placeholder : shown);
}

bool CUITextFieldTTF::attachWithIME()
{
    // The keyboard follows only when the base class reports success, so a refused attach leaves it
    // as it was.
    if (!ImeDelegate::attachWithIME())
        return false;
    engine::ImeDispatcher::shared().setKeyboardOpen(true);
    return true;
}

bool CUITextFieldTTF::detachWithIME()
{
    if (!ImeDelegate::detachWithIME())
        return false;
    engine::ImeDispatcher::shared().setKeyboardOpen(false);
    return true;
}

bool CUITextFieldTTF::canAttachWithIME()
{
    // The delegate answers true to prevent, while this method answers true to permit, hence the
    // negation.
    return !m_delegate || !m_delegate->onTextFieldAttachWithIME(this);
}

bool CUITextFieldTTF::canDetachWithIME()
{
    return !m_delegate || !m_delegate->onTextFieldDetachWithIME(this);
}

// "ab\ncd" first offers "ab" to the delegate, then "\n", and drops "cd". If the delegate refuses
// "ab", the line feed is not offered either and the field stays attached. A lone "\n" skips the
// first step.
void CUITextFieldTTF::insertText(std::string_view text)
{
    const engine::Ref<CUITextFieldTTF> self = this; // The delegate may take the dialog down.
    const size_t lineFeed = text.find('\n');
    if (const std::string_view typed = text.substr(0, lineFeed); !typed.empty())
    {
        if (m_delegate && m_delegate->onTextFieldInsertText(this, typed))
            return;
        setString(m_input + std::string(typed));
    }
    if (lineFeed != std::string_view::npos && !(m_delegate && m_delegate->onTextFieldInsertText(this, "\n")))
        detachWithIME();
}

void CUITextFieldTTF::deleteBackward()
{
    if (m_input.empty())
        return;
    const engine::Ref<CUITextFieldTTF> self = this;
    // A copy, because the delegate may change the input while it is asked, and a view into the old
    // text would then be invalid.
    const std::string kept(withoutLastCharacter(m_input));
    if (!m_delegate || !m_delegate->onTextFieldDeleteBackward(this, m_input.substr(kept.size())))
        setString(kept);
}

std::string_view CUITextFieldTTF::withoutLastCharacter(std::string_view text)
{
    // Searches from the end for the byte that begins the last character. For "aé", three bytes, it
    // passes A9 and stops at C3, which leaves a length of 3 - 1 - 1 = 1, the "a". Text without any
    // such byte becomes empty.
    const auto start = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    return start == text.rend() ? std::string_view() : text.substr(0, text.rend() - start - 1);
}

void CUITextFieldTTF::draw()
{
    if (m_delegate && m_delegate->onDraw(this))
        return;
    if (!m_input.empty())
    {
        CUILabelTTF::draw();
        return;
    }
    // The placeholder colour is set only while drawing, and the label's own colour must come back
    // afterwards, or the typed text would later appear in the placeholder's.
    const engine::Color3 ownColor = getColor();
    setColor(m_placeholderColor);
    CUILabelTTF::draw();
    setColor(ownColor);
}

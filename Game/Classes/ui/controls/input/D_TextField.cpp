#include "ui/controls/input/D_TextField.h"

#include "Engine/actions/Actions.h"
#include "Engine/graphics/Texture.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/sprites/Sprite.h"

#include <vector>

namespace
{
constexpr const char* kFont = "Arial";
// A single-line field's text is this much smaller than its height.
constexpr float kLineShare = 1.3f;
constexpr float kCursorWidth = 4;
constexpr float kBlinkSeconds = 0.25f;
constexpr char kNewline = '\n';

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte after the character that starts at `at`.
std::size_t nextCharacter(const std::string& text, std::size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && isContinuation(text[at]))
        ++at;
    return at;
}

std::size_t previousCharacter(const std::string& text, std::size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && isContinuation(text[at]))
        --at;
    return at;
}
} // namespace

D_TextField::D_TextField(int width, int height, int fontSize)
    : m_width(width), m_height(height), m_multiline(fontSize >= 1)
{
    if (!m_multiline)
    {
        // The width follows the text, so that the part that fits can be measured.
        initWithString("", kFont, static_cast<float>(static_cast<int>(static_cast<float>(height) / kLineShare)),
                       engine::Size(0, static_cast<float>(height)));
        _initCursorSprite(height);
    }
    else
    {
        initWithString("", kFont, static_cast<float>(fontSize),
                       engine::Size(static_cast<float>(width), static_cast<float>(height)));
        setVerticalAlignment(engine::VerticalTextAlignment::Top);
    }
    setColor(engine::Color3{0, 0, 0});
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

void D_TextField::_initCursorSprite(int height)
{
    engine::Image pixel(1, 1);
    pixel.at(0, 0) = engine::Color4{0, 0, 0, engine::kOpaque};
    m_cursor = engine::Sprite::createWithTexture(engine::make<engine::Texture>(std::move(pixel)));
    m_cursor->setAnchorPoint(engine::Point(0, 0));
    m_cursor->setPosition(engine::Point(0, 0));
    // One texel stretched to the cursor's size.
    m_cursor->setScaleX(kCursorWidth);
    m_cursor->setScaleY(static_cast<float>(height));
    addChild(m_cursor);
    m_cursor->runAction(engine::act::repeatForever(
        engine::act::sequence({engine::act::fadeOut(kBlinkSeconds), engine::act::fadeIn(kBlinkSeconds)})));
    m_cursor->setVisible(false);
}

void D_TextField::onEnter()
{
    TextFieldTTF::onEnter();
    engine::TouchDispatcher::shared().addDelegate(this, kTouchPriority, true);
    m_registered = true;
    setDelegate(this);
}

void D_TextField::onExit()
{
    if (m_registered)
        engine::TouchDispatcher::shared().removeDelegate(this);
    m_registered = false;
    TextFieldTTF::onExit();
}

bool D_TextField::_isInTextField(engine::Touch* touch) const
{
    const engine::Point local = convertToNodeSpace(touch->getLocation()) - getAnchorPointInPoints();
    return local.x >= 0 && local.x <= static_cast<float>(m_width) && local.y >= 0 &&
           local.y <= static_cast<float>(m_height);
}

bool D_TextField::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible() || !m_editEnabled || !_isInTextField(touch))
        return false;
    m_touchPoint = touch->getLocation();
    return true;
}

void D_TextField::onTouchEnded(engine::Touch* touch)
{
    if (_isInTextField(touch))
        _openIME();
    else
        _closeIME();
}

void D_TextField::_openIME()
{
    if (m_cursor)
        m_cursor->setVisible(true);
    attachWithIME();
}

void D_TextField::_closeIME()
{
    if (m_cursor)
        m_cursor->setVisible(false);
    detachWithIME();
    setContentSize(engine::Size(static_cast<float>(m_width), static_cast<float>(m_height)));
}

bool D_TextField::onTextFieldAttachWithIME(engine::TextFieldTTF* /*sender*/)
{
    if (!m_text.empty() && m_cursor && m_editEnabled)
        m_cursor->setPositionX(static_cast<float>(m_cursorX));
    return false;
}

bool D_TextField::onTextFieldDetachWithIME(engine::TextFieldTTF* /*sender*/)
{
    return false;
}

int D_TextField::Utf82Unicode(unsigned short* out, int outMax, const char* in, int inLen)
{
    if (!out || !in || inLen < 0)
        return -1;
    int count = 0;
    for (const char* at = in; *at;)
    {
        const auto lead = static_cast<unsigned char>(*at);
        unsigned short value = 0;
        int length = 0;
        if (lead < 0x80)
        {
            value = lead;
            length = 1;
        }
        else if ((lead & 0xE0) == 0xC0 && at[1])
        {
            value = static_cast<unsigned short>(((lead & 0x1F) << 6) | (at[1] & 0x3F));
            length = 2;
        }
        else if ((lead & 0xF0) == 0xE0 && at[1] && at[2])
        {
            value = static_cast<unsigned short>(((lead & 0x0F) << 12) | ((at[1] & 0x3F) << 6) | (at[2] & 0x3F));
            length = 3;
        }
        else
        {
            // Neither a character nor its start: skipped. A lead byte cut off by the end of the text counts here too.
            ++at;
            continue;
        }
        if (count >= outMax)
            return -1;
        out[count++] = value;
        at += length;
    }
    return count;
}

bool D_TextField::onTextFieldInsertText(engine::TextFieldTTF* /*sender*/, const char* text, int /*length*/)
{
    if (!text)
        return true;
    const int room = static_cast<int>(m_text.size());
    std::vector<unsigned short> characters(static_cast<std::size_t>(room) + 1);
    const int count = Utf82Unicode(characters.data(), room, m_text.c_str(), room);
    if (count >= m_maxLength)
        return true;
    for (const char* at = text; *at; ++at)
        if (*at != kNewline)
            m_text += *at;
    _reSetText();
    return true;
}

void D_TextField::deleteBackward()
{
    if (m_text.empty())
        return;
    const std::size_t start = previousCharacter(m_text, m_text.size());
    const std::string deleted = m_text.substr(start);
    onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(deleted.size()));
}

bool D_TextField::onTextFieldDeleteBackward(engine::TextFieldTTF* /*sender*/, const char* /*deleted*/, int length)
{
    if (length > 0)
        m_text.erase(m_text.size() - std::min(m_text.size(), static_cast<std::size_t>(length)));
    auto start = static_cast<std::size_t>(m_displayStart);
    start = std::min(start, m_text.size());
    // Back by whole characters: stepping by bytes would start the shown part inside a character.
    if (start > 0)
    {
        start = previousCharacter(m_text, start);
        m_displayStart = static_cast<int>(start);
        showFromDisplayStart();
        while (getContentSize().width < static_cast<float>(m_width) && start > 0)
        {
            start = previousCharacter(m_text, start);
            m_displayStart = static_cast<int>(start);
            showFromDisplayStart();
        }
    }
    m_displayStart = static_cast<int>(start);
    _reSetText();
    return true;
}

void D_TextField::showFromDisplayStart()
{
    const std::size_t start = std::min(static_cast<std::size_t>(m_displayStart), m_text.size());
    setString(m_text.substr(start));
}

void D_TextField::_reSetText()
{
    if (m_multiline)
    {
        setDimensions(engine::Size(static_cast<float>(m_width), static_cast<float>(m_height)));
        showFromDisplayStart();
        return;
    }
    showFromDisplayStart();
    // Forward by whole characters until the rest fits.
    while (getContentSize().width > static_cast<float>(m_width) &&
           static_cast<std::size_t>(m_displayStart) < m_text.size())
    {
        m_displayStart = static_cast<int>(nextCharacter(m_text, static_cast<std::size_t>(m_displayStart)));
        showFromDisplayStart();
    }
    const std::size_t start = std::min(static_cast<std::size_t>(m_displayStart), m_text.size());
    m_cursorX = start < m_text.size() ? static_cast<int>(getContentSize().width) : 0;
    placeCursor();
}

void D_TextField::placeCursor()
{
    if (m_editEnabled && m_cursor)
        m_cursor->setPosition(engine::Point(static_cast<float>(m_cursorX), 0));
}

void D_TextField::SetText(const char* text)
{
    m_text = text ? text : "";
    m_displayStart = 0;
    _reSetText();
}

void D_TextField::SetEditEnable(bool enabled)
{
    m_editEnabled = enabled;
    if (m_cursor)
        m_cursor->setVisible(enabled);
}

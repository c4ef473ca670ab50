/*
 * Types a text by showing ever longer beginnings of it. The text is held in UTF-16, so that a
 * number of characters is a plain substring, and is turned back into UTF-8 each time the label is
 * set. The number is worked out from the total time elapsed, not raised by one a step, so a slow
 * frame catches up. Reaching the end and finish both set the done flag, which makes later steps do
 * nothing.
 */
#include "screens/tutorial/CTypingAction.h"

#include "Engine/graphics/fonts/TextLayout.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// A lone surrogate, as at a cut between the two halves of a pair, is left out.
std::string toUtf8(std::u16string_view text)
{
    std::string utf8;
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        // Joins a surrogate pair and skips its second half: 0xD83D 0xDE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        char32_t code = text[index];
        if (code >= 0xD800 && code <= 0xDBFF && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
            text[index + 1] <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++index] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        // One to four bytes by size: 0xE9 becomes 0xC3 0xA9.
        if (code < 0x80)
            utf8 += static_cast<char>(code);
        else if (code < 0x800)
            utf8 += {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        else if (code < 0x10000)
            utf8 += {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (code & 0x3F))};
        else
            utf8 += {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                     static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return utf8;
}
} // namespace

CTypingAction* CTypingAction::create(const char* text, float interval)
{
    return engine::create<CTypingAction>(text, interval);
}

bool CTypingAction::init(const char* text, float interval)
{
    m_interval = interval;
    m_elapsed = 0;
    m_lastAdvance = 0;
    m_done = false;
    m_text = engine::toUtf16(text ? text : "");
    return true;
}

void CTypingAction::startWithTarget(engine::Node* target)
{
    Action::startWithTarget(target);
    m_label = dynamic_cast<engine::LabelBMFont*>(target);
    if (m_label)
        m_label->setString("");
}

void CTypingAction::step(float seconds)
{
    // Finished by a tap: the engine steps an action once more before it asks whether it is done.
    if (m_done)
        return;
    m_elapsed += seconds;
    // With an interval of 0.5, a step that brings the time to 1.25 shows 2 characters; the next
    // change comes at 1.75 or later and shows 3.
    if (m_elapsed - m_lastAdvance < m_interval)
        return;
    m_lastAdvance = m_elapsed;
    // Clamped before the cast: an interval of 0 divides to infinity, and a long pause past any int.
    const float length = static_cast<float>(m_text.size());
    const float shown = m_interval > 0 ? std::min(std::trunc(m_elapsed / m_interval), length) : length;
    const auto characters = static_cast<std::size_t>(std::max(shown, 0.f));
    m_done = characters >= m_text.size();
    // Without a label the time still runs and the action still ends, but silently.
    if (m_label)
    {
        _show(characters);
        AudioManager::singleton()->PlayEffect(kTypingSound, /*loop*/ false);
    }
}

void CTypingAction::stop()
{
    Action::stop();
    // The pointer does not own the label, so it is not kept past the run; a later finish only sets
    // the flag.
    m_label = nullptr;
}

void CTypingAction::finish()
{
    if (m_label)
        _show(m_text.size());
    m_done = true;
}

void CTypingAction::_show(std::size_t characters)
{
    m_label->setString(toUtf8(std::u16string_view(m_text).substr(0, characters)));
}

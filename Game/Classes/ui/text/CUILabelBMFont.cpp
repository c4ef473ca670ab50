/*
 * Wraps a bitmap-font text by laying it out twice. The first pass places the letters on unwrapped
 * lines; if the label has a width, the edges of those letters go one by one to a LineBreaker,
 * which returns the text with line feeds added, and the second pass lays that out. Alignment comes
 * last, on whichever layout stands. All positions the breaker compares come from the first pass,
 * so a wrapped line is measured from the place where its first word stood there.
 */
#include "ui/text/CUILabelBMFont.h"

#include <optional>

namespace
{

// Digits and the listed punctuation count as latin too, so "3.5%" or "don't" holds together as one
// word.
bool isLatinLike(char16_t character)
{
    const bool isLetter = (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
    const bool isDigit = character >= u'0' && character <= u'9';
    return isLetter || isDigit || std::u16string_view(u",.'!%?\"_").find(character) != std::u16string_view::npos;
}

// Is fed the letters of a text that was laid out without wrapping, and puts in the line breaks.
class LineBreaker
{
public:
    struct Rules
    {
        float width;
        bool breakLatinWords;
        bool breakOtherWords;
    };

    explicit LineBreaker(const Rules& rules) : m_rules(rules) {}

    // The first pass starts a new line at this line feed as well, so the old line start says
    // nothing about what follows. The next letter sets a new one.
    void addNewline()
    {
        closeLine();
        m_lineStart.reset();
    }

    void addLetter(char16_t character, float left, float right)
    {
        m_wordStart = m_wordStart.value_or(left);
        m_lineStart = m_lineStart.value_or(*m_wordStart);
        // White space ends the word and stays on its line. It is not measured, so a space past the
        // edge causes no break.
        if (engine::isWhiteSpace(character))
        {
            m_word += character;
            closeWord();
            return;
        }

        if (changesScript(character))
        {
            closeWord();
            // closeWord has just cleared the start that was set above, and this letter already
            // belongs to the next word.
            m_wordStart = left;
        }
        else if (right - *m_lineStart > m_rules.width)
        {
            overflow(character, left);
        }
        m_word += character;
    }

    std::u16string result() const { return m_result + m_word; }

private:
    bool changesScript(char16_t character) const
    {
        // A word of one character takes in a neighbour of the other script, so a single leading
        // letter or mark is not parted from what follows it.
        return m_word.size() >= 2 && isLatinLike(character) != isLatinLike(m_word.back());
    }

    // With a width of 100, a line start of 0 and a word that began at 80, a letter ending at 110
    // overflows. If words stay whole, the line feed goes in before the word and the line now
    // starts at 80, so it has room up to 180. If the word may break, the line feed goes in before
    // this letter instead.
    void overflow(char16_t character, float left)
    {
        if (isLatinLike(character) ? m_rules.breakLatinWords : m_rules.breakOtherWords)
        {
            closeLine();
            m_lineStart = m_wordStart = left;
        }
        // A word that already starts its line stays there: another line feed would only open blank lines above it,
        // one for each of its letters that overflows.
        else if (m_lineStart != m_wordStart)
        {
            m_result += u'\n';
            m_lineStart = m_wordStart;
        }
    }

    void closeWord()
    {
        m_result += std::exchange(m_word, {});
        m_wordStart.reset();
    }

    void closeLine()
    {
        while (!m_word.empty() && engine::isWhiteSpace(m_word.back()))
            m_word.pop_back();
        m_word += u'\n';
        closeWord();
    }

    Rules m_rules;
    std::u16string m_result;
    std::u16string m_word;
    std::optional<float> m_wordStart;
    std::optional<float> m_lineStart;
};

} // namespace

void CUILabelBMFont::setAutoWidth(float width)
{
    // Set before the base call, which is made directly because this class's own setWidth does
    // nothing once the flag is on.
    m_autoWidth = true;
    LabelBMFont::setWidth(width);
}

void CUILabelBMFont::setWidth(float width)
{
    if (!m_autoWidth)
        LabelBMFont::setWidth(width);
}

float CUILabelBMFont::getLetterPosXLeft(const engine::Sprite* letter) const
{
    return letter->getPositionX() * getScaleX() - _anchoredWidth(letter);
}

float CUILabelBMFont::getLetterPosXRight(const engine::Sprite* letter) const
{
    return letter->getPositionX() * getScaleX() + _anchoredWidth(letter);
}

// At scale 2, a letter 20 wide with its anchor at 0.5 and its position at 50 gives 20 here, so its
// edges are 80 and 120.
float CUILabelBMFont::_anchoredWidth(const engine::Sprite* letter) const
{
    return letter->getContentSize().width * getScaleX() * letter->getAnchorPoint().x;
}

void CUILabelBMFont::updateLabel()
{
    const std::u16string text = engine::toUtf16(getString());
    layOutLetters(text);
    if (getWidth() > 0)
        layOutLetters(_withLineBreaks(text));
    alignLines();
}

std::u16string CUILabelBMFont::_withLineBreaks(const std::u16string& text) const
{
    LineBreaker breaker({.width = getWidth(),
                         .breakLatinWords = isLineBreakWithoutSpace(),
                         .breakOtherWords = isLineBreakWithoutSpace() || !m_bLineBreakWithSpaces});
    for (size_t index = 0; index < text.size(); ++index)
    {
        // The index counts line feeds too, and must match the one the first pass gave its letters.
        // A character without a letter does not reach the result.
        if (text[index] == u'\n')
            breaker.addNewline();
        else if (const engine::Sprite* letter = getLetter(static_cast<int>(index)))
            breaker.addLetter(text[index], getLetterPosXLeft(letter), getLetterPosXRight(letter));
    }
    return breaker.result();
}

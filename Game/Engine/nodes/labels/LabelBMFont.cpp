#include "Engine/nodes/labels/LabelBMFont.h"

#include "Engine/base/Log.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/graphics/fonts/BitmapFont.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace engine
{

namespace
{
// A label makes a sprite for each letter, so that a damaged table's text of megabytes would take gigabytes; the
// longest text of the game has 163 letters, and a server's message holds at most 1,024 bytes.
constexpr std::size_t kMostLetters = 16 * 1024;

// Cuts a text past kMostLetters, and names each such text the first time.
void cutToMostLetters(std::u16string& text, const std::string& original)
{
    if (text.size() <= kMostLetters)
        return;
    static auto& named = *new std::unordered_set<std::size_t>;
    if (named.insert(std::hash<std::string>{}(original)).second)
    {
        logError("A label shows only the first %zu of the %zu letters of \"%.40s...\"", kMostLetters, text.size(),
                 original.c_str());
    }
    // Half of a pair of surrogates would show as a missing glyph.
    const bool splitsAPair = text[kMostLetters - 1] >= 0xD800 && text[kMostLetters - 1] < 0xDC00;
    text.resize(kMostLetters - (splitsAPair ? 1 : 0));
}
} // namespace

LabelBMFont::LabelBMFont()
{
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile, float width,
                                 TextAlignment alignment)
{
    LabelBMFont* label = create();
    return label->initWithString(text, fontFile, width, alignment) ? label : nullptr;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fontFile, float width,
                                 TextAlignment alignment)
{
    if (!loadFont(fontFile))
        return false;
    m_text = text;
    m_width = width;
    m_alignment = alignment;
    updateLabel();
    return true;
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateLabel();
}

bool LabelBMFont::setFntFile(const std::string& fontFile)
{
    if (m_font && fontFile == m_fontFile)
        return true;
    if (!loadFont(fontFile))
        return false;
    updateLabel();
    return true;
}

bool LabelBMFont::loadFont(const std::string& fontFile)
{
    const BitmapFont* font = fontFile.empty() ? nullptr : BitmapFont::load(fontFile);
    Texture* texture = font ? TextureCache::shared().addImage(font->texturePath()) : nullptr;
    if (!texture)
        return false;
    m_font = font;
    m_fontFile = fontFile;
    setTexture(texture);
    return true;
}

void LabelBMFont::setWidth(float width)
{
    m_width = width;
    updateLabel();
}

void LabelBMFont::setAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    updateLabel();
}

void LabelBMFont::setLineBreakWithoutSpace(bool enabled)
{
    m_lineBreakWithoutSpace = enabled;
    updateLabel();
}

void LabelBMFont::setScale(float scale)
{
    const float oldScaleX = m_scaleX;
    Node::setScale(scale);
    rewrapIfScaleChanged(oldScaleX);
}

void LabelBMFont::setScaleX(float scale)
{
    const float oldScaleX = m_scaleX;
    Node::setScaleX(scale);
    rewrapIfScaleChanged(oldScaleX);
}

void LabelBMFont::rewrapIfScaleChanged(float oldScaleX)
{
    if (m_width > 0 && m_scaleX != oldScaleX)
        updateLabel();
}

void LabelBMFont::updateLabel()
{
    std::u16string text = toUtf16(m_text);
    cutToMostLetters(text, m_text);
    if (m_font && m_width > 0)
    {
        const auto advanceOf = [this](char16_t character) {
            const BitmapFont::Glyph* glyph = m_font->glyph(character);
            return glyph ? glyph->advance * std::abs(m_scaleX) : 0.0f;
        };
        // A word wider than the line is never cut: it stands on its own line, for the caller to shrink.
        text = wrapText(text, m_width, advanceOf, m_lineBreakWithoutSpace, /*breakLongWords*/ false);
    }
    layOutLetters(std::move(text));
    alignLines();
}

Sprite* LabelBMFont::getLetter(int index) const
{
    return index >= 0 && index < std::ssize(m_letters) ? m_letters[index].get() : nullptr;
}

void LabelBMFont::layOutLetters(std::u16string text)
{
    cutToMostLetters(text, m_text);
    m_displayedText = std::move(text);
    if (!m_font)
        return;

    // Letters that are no longer shown leave together: one at a time, each would move all that stand after it.
    const int length = static_cast<int>(m_displayedText.size());
    std::vector<Ref<Node>> leaving;
    for (int index = length; index < std::ssize(m_letters); ++index)
        takeLetter(index, leaving);
    m_letters.resize(length);
    removeChildren(leaving);
    leaving.clear();

    // A plate's left end stands before the first letter of a line.
    const float margin = m_font->plate() ? m_font->plate()->cap : 0;
    const auto lineCount = length == 0 ? 0 : 1 + std::ranges::count(m_displayedText, u'\n');
    m_lineSpans.assign(lineCount, {margin, margin});
    Size size(0, static_cast<float>(lineCount) * m_font->lineHeight());
    Point pen(margin, size.height);
    size_t line = 0;
    for (int index = 0; index < length; ++index)
    {
        if (m_displayedText[index] == u'\n')
        {
            pen = {margin, pen.y - m_font->lineHeight()};
            ++line;
        }

        const BitmapFont::Glyph* glyph = m_font->glyph(m_displayedText[index]);
        if (!glyph)
        {
            takeLetter(index, leaving);
            continue;
        }
        showLetter(index, glyph->rect, pen + Point(glyph->left, -glyph->top));
        size.width = std::max(size.width, pen.x + std::max(glyph->advance, glyph->left + glyph->rect.size.width));
        pen.x += glyph->advance;
        m_lineSpans[line].second = pen.x;
    }
    removeChildren(leaving);
    if (m_font->plate())
    {
        for (const auto& [start, end] : m_lineSpans)
            size.width = std::max(size.width, end + margin);
    }
    setContentSize(size);
}

void LabelBMFont::showLetter(int index, const Rect& glyphRect, Point topLeft)
{
    Ref<Sprite>& letter = m_letters[index];
    if (!letter || letter->getParent() != this)
    {
        letter = makeRef<Sprite>();
        addChild(letter, /*zOrder*/ 0, /*tag*/ index);
        letter->updateDisplayedColor(getDisplayedColor());
        letter->updateDisplayedOpacity(getDisplayedOpacity());
    }
    letter->setTexture(getTexture());
    letter->setTextureRect(glyphRect);
    letter->setPosition(topLeft + Point(glyphRect.size.width / 2, -glyphRect.size.height / 2));
}

// A long text runs far past the screen: its letters out of sight are passed over without being touched, and which
// they are is worked out again only when the letters or the view change.
void LabelBMFont::visitContent()
{
    if (childrenChanged())
    {
        clearChildrenChanged();
        m_childBoxes.clear();
        for (const Node* child : getChildren())
        {
            const int index = child->getTag();
            // Only its own letters, which draw their quads and nothing else.
            const bool isLetter = index >= 0 && index < std::ssize(m_letters) && m_letters[index].get() == child &&
                                  child->getChildrenCount() == 0;
            m_childBoxes.push_back(isLetter ? std::optional(m_letters[index]->quadBoxInParent()) : std::nullopt);
        }
        m_sightBox.reset();
    }
    const Rect visible = Renderer::shared().visibleBox();
    if (m_sightBox != visible)
    {
        m_inSight.clear();
        for (std::size_t index = 0; index < m_childBoxes.size(); ++index)
        {
            if (!m_childBoxes[index] || visible.intersects(*m_childBoxes[index]))
                m_inSight.push_back(index);
        }
        m_sightBox = visible;
    }
    SpriteBatchNode::visitContent();
}

std::size_t LabelBMFont::nextInSight(std::size_t index) const
{
    // Children that change while they are drawn are all visited.
    if (childrenChanged() || index >= m_childBoxes.size())
        return index;
    const auto next = std::ranges::lower_bound(m_inSight, index);
    return next == m_inSight.end() ? m_childBoxes.size() : *next;
}

void LabelBMFont::takeLetter(int index, std::vector<Ref<Node>>& leaving)
{
    if (Ref<Sprite> letter = std::move(m_letters[index]))
        leaving.emplace_back(letter.get());
}

void LabelBMFont::alignLines()
{
    if (!m_font)
        return;
    if (const float share = leadingShare(m_alignment); share != 0)
    {
        size_t lineStart = 0;
        size_t line = 0;
        for (const std::u16string_view text : splitLines(m_displayedText))
        {
            const std::span letters = std::span(m_letters).subspan(lineStart, text.size());
            lineStart += text.size() + 1;
            // Whole texels keep the glyphs sharp.
            const float shift = std::floor((m_contentSize.width - lineWidth(line, letters)) * share);
            for (Sprite* letter : letters)
            {
                if (letter)
                    letter->setPositionX(letter->getPositionX() + shift);
            }
            if (line < m_lineSpans.size())
            {
                m_lineSpans[line].first += shift;
                m_lineSpans[line].second += shift;
            }
            ++line;
        }
    }
    layOutPlates();
}

// Up to the right edge of its last letter, or of its plate.
float LabelBMFont::lineWidth(size_t line, std::span<const Ref<Sprite>> letters) const
{
    if (m_font->plate() && line < m_lineSpans.size())
        return m_lineSpans[line].second + m_font->plate()->cap;
    float width = 0;
    for (const Sprite* letter : letters)
    {
        if (letter)
            width = letter->getPositionX() + letter->getContentSize().width / 2;
    }
    return width;
}

void LabelBMFont::layOutPlates()
{
    removeChildren(std::vector<Ref<Node>>(m_plates.begin(), m_plates.end()));
    m_plates.clear();
    const BitmapFont::Plate* plate = m_font ? m_font->plate() : nullptr;
    if (!plate)
        return;

    const Rect& picture = plate->rect;
    const float cap = plate->cap;
    const float lineHeight = m_font->lineHeight();
    for (size_t line = 0; line < m_lineSpans.size(); ++line)
    {
        const auto [start, end] = m_lineSpans[line];
        if (end <= start)
            continue;
        const float middle = m_contentSize.height - (static_cast<float>(line) + 0.5f) * lineHeight;
        const float length = end - start;
        addPlatePiece({picture.origin, {cap, picture.size.height}}, {start - cap / 2, middle}, cap);
        addPlatePiece({picture.origin + Point(cap, 0), {picture.size.width - 2 * cap, picture.size.height}},
                      {start + length / 2, middle}, length);
        addPlatePiece({picture.origin + Point(picture.size.width - cap, 0), {cap, picture.size.height}},
                      {end + cap / 2, middle}, cap);
    }
}

// A piece of the plate behind the letters, as high as a line.
void LabelBMFont::addPlatePiece(const Rect& pictureRect, Point centre, float width)
{
    Ref<Sprite> piece = makeRef<Sprite>();
    addChild(piece, /*zOrder*/ -1);
    piece->setTexture(getTexture());
    piece->setTextureRect(pictureRect);
    piece->setPosition(centre);
    piece->setScaleX(width / pictureRect.size.width);
    piece->setScaleY(m_font->lineHeight() / pictureRect.size.height);
    piece->updateDisplayedColor(getDisplayedColor());
    piece->updateDisplayedOpacity(getDisplayedOpacity());
    m_plates.push_back(std::move(piece));
}

} // namespace engine

// Text in a bitmap font, anchored at its centre: one letter sprite for each UTF-16 unit that the font has, tagged with
// the unit's index, for the first 16,384 units; the rest of a longer text is not shown. Colour and opacity cascade to
// the letters. A font with a plate has it drawn behind each line, from the line's first pen position to its last, with
// the plate's ends outside; the label's size takes the ends in.
#pragma once

#include "Engine/graphics/fonts/TextLayout.h"
#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine
{

class BitmapFont;

class LabelBMFont : public Tinted<SpriteBatchNode>, public Label
{
public:
    LabelBMFont();

    static LabelBMFont* create() { return make<LabelBMFont>(); }
    // Null when the font cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fontFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left);
    bool initWithString(const std::string& text, const std::string& fontFile, float width = 0,
                        TextAlignment alignment = TextAlignment::Left);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }
    // As it is laid out, with the line breaks that wrapping added.
    const std::u16string& getDisplayedText() const { return m_displayedText; }

    // A font that cannot be read leaves the current one.
    bool setFntFile(const std::string& fontFile);
    const std::string& getFntFile() const { return m_fontFile; }

    // Where lines wrap, measured after the label's own scale; 0 for nowhere.
    virtual void setWidth(float width);
    float getWidth() const { return m_width; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return m_alignment; }
    void setLineBreakWithoutSpace(bool enabled);
    bool isLineBreakWithoutSpace() const { return m_lineBreakWithoutSpace; }

    void setScale(float scale) override;
    void setScaleX(float scale) override;

    // Wraps, lays out and aligns the text. Every change ends here.
    virtual void updateLabel();

    // By index into the displayed text. Null for a newline or a missing glyph.
    Sprite* getLetter(int index) const;

protected:
    void visitContent() override;
    std::size_t nextInSight(std::size_t index) const override;
    // Shows the text left-aligned, broken only at its own newlines. getString() does not change.
    void layOutLetters(std::u16string text);
    // Shifts freshly laid out lines for a centred or right alignment, then puts the plates behind them.
    void alignLines();

private:
    bool loadFont(const std::string& fontFile);
    void rewrapIfScaleChanged(float oldScaleX);
    void showLetter(int index, const Rect& glyphRect, Point topLeft);
    // Empties the letter's slot, for the caller to take the letter out with others.
    void takeLetter(int index, std::vector<Ref<Node>>& leaving);
    float lineWidth(size_t line, std::span<const Ref<Sprite>> letters) const;
    void layOutPlates();
    void addPlatePiece(const Rect& pictureRect, Point centre, float width);

    std::string m_text;
    std::u16string m_displayedText;
    std::string m_fontFile;
    const BitmapFont* m_font = nullptr;
    std::vector<Ref<Sprite>> m_letters;
    // Where each line's pen starts and ends, after alignment.
    std::vector<std::pair<float, float>> m_lineSpans;
    std::vector<Ref<Sprite>> m_plates;
    // In the order of getChildren(), the box of each of its own letters, and none for a child that is always visited.
    std::vector<std::optional<Rect>> m_childBoxes;
    // The indices of the children that may show within m_sightBox, in the label's space.
    std::vector<std::size_t> m_inSight;
    std::optional<Rect> m_sightBox;
    float m_width = 0;
    TextAlignment m_alignment = TextAlignment::Left;
    bool m_lineBreakWithoutSpace = false;
};

} // namespace engine

// The bitmap-font label of layouts. It wraps latin text by words and other scripts by characters.
#pragma once

#include "Engine/nodes/labels/LabelBMFont.h"
#include "ui/text/LayoutText.h"
#include "ui/widgets/CUIParameterContainer.h"

class CUILabelBMFont : public engine::LabelBMFont, public CUIParameterContainer, public LayoutText
{
public:
    static CUILabelBMFont* create() { return engine::make<CUILabelBMFont>(); }

    // Makes all labels move whole words to the next line, whatever their script.
    static void setSpaceSplit(bool enabled) { m_bLineBreakWithSpaces = enabled; }

    // Sets the width for good: setWidth is ignored from then on.
    void setAutoWidth(float width);
    void setWidth(float width) override;

    // The edges of a letter, at the label's scale.
    float getLetterPosXLeft(const engine::Sprite* letter) const;
    float getLetterPosXRight(const engine::Sprite* letter) const;

    void updateLabel() override;

private:
    std::u16string _withLineBreaks(const std::u16string& text) const;
    float _anchoredWidth(const engine::Sprite* letter) const;

    static inline bool m_bLineBreakWithSpaces = false;
    bool m_autoWidth = false;
};

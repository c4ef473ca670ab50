// The text input of layouts. It occupies its preferred box whatever its text, and a tap on that box opens the keyboard.
#pragma once

#include "Engine/input/Touch.h"
#include "ui/text/CUITextFieldTTF.h"

class CUITextEditor : public CUITextFieldTTF, public engine::TouchDelegate
{
public:
    static constexpr int kNoLimit = -1;

    static CUITextEditor* create() { return engine::make<CUITextEditor>(); }

    void setPreferredSize(const engine::Size& size);
    void setPreferredWidth(float width) { setPreferredSize({width, m_preferredSize.height}); }
    void setPreferredHeight(float height) { setPreferredSize({m_preferredSize.width, height}); }
    const engine::Size& getPreferredSize() const { return m_preferredSize; }

    // Wraps the text in the box. Otherwise there is one line, which shows its end when it is too long.
    void enableMultiline(bool multiline);
    // In bytes of UTF-8, and only for typing: setString ignores it.
    void setLengthLimit(int bytes) { m_lengthLimit = bytes; }
    int getLengthLimit() const { return m_lengthLimit; }
    void setFocusEnabled(bool enabled) { m_focusEnabled = enabled; }

    void setAnchorPoint(const engine::Point& anchor) override;
    void setContentSize(const engine::Size& size) override;
    void insertText(std::string_view text) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    void shownTextChanged() override { _layOut(); }

private:
    void _layOut();
    void _anchorInPreferredBox();
    bool _isInPreferredBox(const engine::Touch* touch) const;

    engine::Size m_preferredSize;
    int m_lengthLimit = kNoLimit;
    bool m_multiline = false;
    bool m_focusEnabled = true;
};

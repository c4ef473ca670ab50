// The text input of layouts. It occupies its preferred box whatever its text, and a tap on that box opens the keyboard.
#pragma once

#include "Engine/input/Touch.h"
#include "ui/text/CUITextFieldTTF.h"

class CUITextEditor : public CUITextFieldTTF, public engine::TouchDelegate
{
public:
    static constexpr int kNoLimit = -1;

    static CUITextEditor* create() { return engine::make<CUITextEditor>(); }

    // This one also anchors the editor in its box; the two sides alone keep the anchor where it is, which is what
    // layouts that set the box side by side are placed by.
    void setPreferredSize(const engine::Size& size);
    void setPreferredWidth(float width);
    void setPreferredHeight(float height);
    const engine::Size& getPreferredSize() const { return m_preferredSize; }

    // Wraps the text in the box. Otherwise there is one line, which shows its end when it is too long.
    void enableMultiline(bool multiline);
    // In bytes of UTF-8, and only for typing: setString ignores it.
    void setLengthLimit(int bytes) { m_lengthLimit = bytes; }
    int getLengthLimit() const { return m_lengthLimit; }
    void setFocusEnabled(bool enabled) { m_focusEnabled = enabled; }

    // Entering and leaving the scene are a node's own (its actions resume and pause), not only the running mark: an
    // editor whose fade began off the stage would otherwise stay hidden for good.

    void setAnchorPoint(const engine::Point& anchor) override;
    void setContentSize(const engine::Size& size) override;
    // Typing lays the text out again; a text set by code is shown as it is until then.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    void _layOut();
    bool _hasPreferredSize() const;
    bool _isInPreferredBox(const engine::Touch* touch) const;

    engine::Size m_preferredSize;
    int m_lengthLimit = kNoLimit;
    bool m_multiline = false;
    bool m_focusEnabled = true;
};

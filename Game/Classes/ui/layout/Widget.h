// A handle on a node of a layout, for filling it. Every setter does nothing when the node is missing, gone or of the
// wrong kind, and they chain:
//
//     member("m_pTextCost").format(cost).warnIf(cost > gold).show();
//
// It does not own the node, and is safe to keep after the layout has been dropped.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Node.h"
#include "ui/text/Localised.h"

#include <string>
#include <string_view>

class Widget
{
public:
    Widget() = default;
    Widget(engine::Node* node) : m_node(node) {}

    explicit operator bool() const { return node() != nullptr; }
    engine::Node* node() const { return m_node; }
    template <class T>
    T* as() const
    {
        return dynamic_cast<T*>(node());
    }
    // This one when its node is of that kind, none otherwise: for a member that counts only as one kind.
    template <class T>
    Widget ofKind() const
    {
        return as<T>() ? *this : Widget();
    }

    // Labels of either kind. A label's own key is the text that its layout gave it, whatever it has shown since.

    // A bitmap-font label shows the text of its own key, as it stands in the table, and a key that the table lacks
    // shows as itself in red. A TTF label keeps the text that its layout gave it.
    const Widget& localise() const;
    // The same for a key that the table has; a bitmap-font label whose text is none stays as it is.
    const Widget& localiseIfKnown() const;
    // Shows the text of its own key, with {1}, {2}... and named placeholders filled.
    template <class... Arguments>
    const Widget& format(const Arguments&... arguments) const
    {
        return *this ? setText(formatted(ownKey(), arguments...)) : *this;
    }
    // Shows the text of another key, in that key's style.
    template <class... Arguments>
    const Widget& setTextKey(const std::string& key, const Arguments&... arguments) const
    {
        return *this ? setText(localised(key, arguments...)) : *this;
    }
    const Widget& setText(const TextInfo& text) const;
    // Shows a text that is not from the table, in the style of the label's own key if that is one.
    const Widget& setText(const SSString& text) const;
    // Shows the text alone: the label keeps the font, size and colour that it has.
    const Widget& setPlainText(std::string_view text) const;
    const Widget& setNumber(long long number) const { return setText(SSString::fromInteger64(number)); }
    std::string text() const;
    std::string ownKey() const;
    // This node if it is a bitmap-font label, else none: for a member that a screen fills only when it is one.
    Widget bitmapFontLabel() const;

    // Any node
    const Widget& setVisible(bool visible) const;
    const Widget& show() const { return setVisible(true); }
    const Widget& hide() const { return setVisible(false); }
    bool isVisible() const { return *this && node()->isVisible(); }
    const Widget& setColor(const engine::Color3& color) const;
    // The colour of an amount that the player cannot pay, or else that of the label's own key, or white.
    const Widget& warnIf(bool cannotPay) const;
    // A button or a picture greys as itself, anything else with all that is visible below it.
    const Widget& setGray(bool gray) const;
    // Makes the node, which may be null, this one's only child. It is placed at the centre.
    const Widget& setContent(engine::Node* content) const;
    const Widget& runAction(engine::Action* action) const;
    const Widget& stopActions() const;

    // Sprites and nine-slices. The path names a file, or a frame as "sheet.plist>frame"; a nine-slice keeps its size.
    const Widget& setPicture(const SSString& path) const;
    // Fills a nine-slice to a share of the width that its layout gave it.
    const Widget& setProgress(float fraction) const;

    // This node if it is a sprite, else none: for a member that a screen gives a picture only when it is one.
    Widget plainSprite() const;

    // Controls
    // This node if it is the game's button (CUIButton), else none: for a member that a screen keeps only as one.
    Widget uiButton() const;
    const Widget& setEnabled(bool enabled, bool grayWhenDisabled = true) const;

private:
    const TextInfo* _ownStyle() const;

    engine::WeakRef<engine::Node> m_node;
};

/*
 * Fills the node behind a handle with text, colour, pictures, progress and state. Setters cast the
 * node to the class they need, skip their work when it does not fit, and return the handle for the
 * next call. Text and colour meet in the label's own key: ownKey reads it, _ownStyle finds its
 * table entry, and setText and warnIf take their style from that.
 */
#include "ui/layout/Widget.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "data/settings/ClientGlobalManager.h"
#include "ui/UIHelpers.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/text/LayoutText.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

namespace
{

void replacePicture(engine::Scale9Sprite& sprite, engine::SpriteFrame* picture)
{
    if (!picture)
        return;
    // Insets and size are read before the new frame goes in and set again after it, so the picture
    // changes but the layout's measurements stay. A null picture leaves the old one showing.
    const engine::Scale9Sprite::Insets insets = sprite.getInsets();
    const engine::Size size = sprite.getContentSize();
    sprite.setSpriteFrame(picture);
    sprite.setInsets(insets);
    sprite.setContentSize(size);
}

} // namespace

Widget Widget::bitmapFontLabel() const
{
    return ofKind<engine::LabelBMFont>();
}

const Widget& Widget::localise() const
{
    if (auto* label = as<engine::LabelBMFont>())
        TextConfigManager::singleton()->getAndSetToUI(ownKey(), label);
    return *this;
}

const Widget& Widget::localiseIfKnown() const
{
    TextConfigManager::singleton()->initLabel(as<engine::LabelBMFont>());
    return *this;
}

const Widget& Widget::setText(const TextInfo& text) const
{
    // Both kinds are tried, and a cast that does not fit passes null, so applyTo has to accept
    // null.
    text.applyTo(as<engine::LabelBMFont>());
    text.applyTo(as<engine::LabelTTF>());
    return *this;
}

const Widget& Widget::setText(const SSString& text) const
{
    if (const TextInfo* style = _ownStyle())
    {
        // Works on a copy, since the entry belongs to the text table and other labels with this
        // key use it too. Only the text is replaced; font, size and colour come along.
        TextInfo styled = *style;
        styled.m_sText = text;
        return setText(styled);
    }
    if (auto* label = as<engine::Label>())
        label->setString(text.str());
    return *this;
}

const Widget& Widget::setPlainText(std::string_view text) const
{
    if (auto* label = as<engine::Label>())
        label->setString(std::string(text));
    return *this;
}

std::string Widget::text() const
{
    const auto* label = as<engine::Label>();
    return label ? label->getString() : std::string();
}

std::string Widget::ownKey() const
{
    // A cross-cast: LayoutText is asked of the node itself, so a node without it gives an empty
    // key, and _ownStyle then finds no style.
    const auto* label = as<LayoutText>();
    return label ? label->getLayoutText() : std::string();
}

const TextInfo* Widget::_ownStyle() const
{
    const std::string key = ownKey();
    return key.empty() ? nullptr : TextConfigManager::singleton()->findConfig(key);
}

const Widget& Widget::setVisible(bool visible) const
{
    if (*this)
        node()->setVisible(visible);
    return *this;
}

const Widget& Widget::setColor(const engine::Color3& color) const
{
    if (auto* tintable = as<engine::Tintable>())
        tintable->setColor(color);
    return *this;
}

// Sets a colour in both cases, so call it again whenever the amount changes. With a cost of 120
// and 100 gold, cannotPay is true and the warning colour is set; at 150 gold it is false, and the
// label returns to its key's colour, or to white if the key has none.
const Widget& Widget::warnIf(bool cannotPay) const
{
    if (cannotPay)
        return setColor(*ClientGlobalManager::singleton()->getUIStyle());
    const TextInfo* style = _ownStyle();
    if (style && style->m_bHasColor)
        return setColor({style->m_color.r, style->m_color.g, style->m_color.b});
    return setColor(engine::kWhite);
}

const Widget& Widget::setGray(bool gray) const
{
    // Tried from the narrowest kind to the widest. A button or a Grayable handles both values
    // itself; only other nodes need separate walks to grey the subtree and to undo it.
    if (auto* button = as<CUIButton>())
        button->setGray(gray);
    else if (auto* picture = as<Grayable>())
        picture->setGray(gray);
    else if (gray)
        CUIWalkForGray(node());
    else
        CUIWalkCancelGray(node());
    return *this;
}

const Widget& Widget::setContent(engine::Node* content) const
{
    if (!*this)
        return *this;
    // Holds the content across removeAllChildren: if it is already a child of this node, the
    // removal could otherwise free it before it is added again.
    const engine::Ref<engine::Node> kept = content;
    node()->removeAllChildren();
    if (content)
    {
        // The position is in this node's own space: in a node of 200 by 100 the content goes to
        // (100, 50).
        content->setPosition(node()->getContentSize().centre());
        node()->addChild(content);
    }
    return *this;
}

const Widget& Widget::runAction(engine::Action* action) const
{
    if (*this)
        node()->runAction(action);
    return *this;
}

const Widget& Widget::stopActions() const
{
    if (*this)
        node()->stopAllActions();
    return *this;
}

const Widget& Widget::setPicture(const SSString& path) const
{
    // A nine-slice takes the route that keeps its insets and size; anything else is treated as a
    // sprite.
    if (auto* nineSlice = as<engine::Scale9Sprite>())
        replacePicture(*nineSlice, loadPicture(path.str()));
    else
        CUISprite::initWithFile(as<engine::Sprite>(), path.str());
    return *this;
}

Widget Widget::plainSprite() const
{
    return ofKind<engine::Sprite>();
}

const Widget& Widget::setProgress(float fraction) const
{
    if (auto* sprite = as<engine::Scale9Sprite>())
    {
        // Goes back to the preferred size first, so that fills do not build on each other: on a
        // bar 200 wide, setting 0.5 twice gives 100 both times, not 50 the second time.
        sprite->setContentSize(sprite->getPreferredSize());
        C9ScaleSpritePorgress::create(sprite)->setPercentage(fraction);
    }
    return *this;
}

Widget Widget::uiButton() const
{
    return ofKind<CUIButton>();
}

const Widget& Widget::setEnabled(bool enabled, bool grayWhenDisabled) const
{
    // grayWhenDisabled counts only for a CUIButton; any other control just takes the enabled
    // state.
    if (auto* button = as<CUIButton>())
        button->setEnabled(enabled, grayWhenDisabled);
    else if (auto* control = as<engine::Control>())
        control->setEnabled(enabled);
    return *this;
}

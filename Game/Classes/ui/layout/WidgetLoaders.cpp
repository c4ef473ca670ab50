/*
 * Creates the widgets named in a layout and turns the layout's properties into calls on them. Each
 * loader's createNode gives the node, and the handlers then receive one property at a time
 * together with that node. A handler applies the value itself, passes it to the engine's loader,
 * keeps it on the widget under the property's name, or does two of these. The finishNode overrides
 * rely on running after a node's last property: they store a label's final text, or clear state
 * that must not reach the next sprite.
 */
#include "ui/layout/WidgetLoaders.h"

#include "core/Log.h"
#include "core/OncePerKey.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIBatchNode.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/CUINode.h"
#include "ui/widgets/CUISprite.h"

using engine::Node;
using engine::Property;

namespace
{

// Digits 0 to 3 index the table. Anything else, including the negative digits that a negative
// number splits into, gives kZero.
unsigned blendFactorOfDigit(int digit)
{
    using namespace engine::blend;
    constexpr unsigned kFactors[] = {kZero, kOne, kSrcAlpha, kDstAlpha};
    return digit >= 0 && digit < std::ssize(kFactors) ? kFactors[digit] : kZero;
}

// Serves both number handlers of the editor, so a preferred size works whether the layout stores
// it as an integer or as a float.
void setEditorProperty(const Property& property, float value)
{
    if (property.name == "preferredSizeWidth")
        property.as<CUITextEditor>().setPreferredWidth(value);
    else if (property.name == "preferredSizeHeight")
        property.as<CUITextEditor>().setPreferredHeight(value);
    else
    {
        // Once a name: a layout of thousands of editors, read for each dialog that opens, named every one each time.
        static auto& named = *new OncePerKey<std::string>;
        if (named.first(property.name))
            LOG_WARNING("Unexpected property: '%s'!\n", property.name.c_str());
    }
}

// Stores the string that the label holds once its properties are in. The cast is unchecked, so
// Label must be the class that the loader creates or a base of it; the text editor comes through
// here as a CUILabelTTF.
template <class Label>
void rememberLayoutText(Node* node)
{
    auto* label = static_cast<Label*>(node);
    label->setLayoutText(label->getString());
}

} // namespace

Node* CUINodeLoader::createNode()
{
    return CUINode::create();
}

void CUINodeLoader::onFrame(const Property& property, engine::SpriteFrame* frame)
{
    property.node->setContentSize(frame->getRect().size);
}

Node* CUILayerLoader::createNode()
{
    return CUILayer::create();
}

void CUILayerLoader::onInt(const Property& property, int value)
{
    // An integer goes to the engine's loader as well as onto the layer. The float and string
    // handlers below only keep the value on the layer.
    LayerLoader::onInt(property, value);
    property.as<CUILayer>().setNodeParameterInt(property.name, value);
}

void CUILayerLoader::onFloat(const Property& property, float value)
{
    property.as<CUILayer>().setNodeParameterFloat(property.name, value);
}

void CUILayerLoader::onString(const Property& property, const std::string& value)
{
    property.as<CUILayer>().setNodeParameterString(property.name, value);
}

Node* CUIButtonLoader::createNode()
{
    return CUIButton::create();
}

void CUIButtonLoader::onFrame(const Property& property, engine::SpriteFrame* frame)
{
    CUISprite* background = CUISprite::create();
    background->setDisplayFrame(frame);
    property.as<CUIButton>().addBackground(background);
}

Node* CUISpriteLoader::createNode()
{
    return CUISprite::create();
}

void CUISpriteLoader::finishNode(Node*)
{
    // The flag belongs to the loader, not to the sprite. Left set, it would make the next sprite
    // ignore its own blend function.
    m_blendIsFixed = false;
}

void CUISpriteLoader::onInt(const Property& property, int value)
{
    if (property.name != "blend")
    {
        SpriteLoader::onInt(property, value);
        return;
    }
    // The tens digit is the source factor and the units digit the destination: 23 gives kSrcAlpha
    // and kDstAlpha, and 1 counts as 01, so kZero and kOne.
    property.as<engine::Sprite>().setBlendFunc({blendFactorOfDigit(value / 10), blendFactorOfDigit(value % 10)});
    m_blendIsFixed = true;
}

void CUISpriteLoader::onBlend(const Property& property, const engine::BlendFunc& value)
{
    // Together with the flag this makes "blend" win in either order: an earlier blend function is
    // overwritten, a later one is dropped.
    if (!m_blendIsFixed)
        SpriteLoader::onBlend(property, value);
}

Node* CUIBatchNodeLoader::createNode()
{
    return CUIBatchNode::create();
}

void CUIBatchNodeLoader::onFrame(const Property& property, engine::SpriteFrame* frame)
{
    property.as<CUIBatchNode>().setTexture(frame->getTexture());
    property.node->setContentSize(frame->getOriginalSize());
}

void CUIBatchNodeLoader::onBlend(const Property& property, const engine::BlendFunc& value)
{
    property.as<CUIBatchNode>().setBlendFunc(value);
}

Node* CUILabelBMFontLoader::createNode()
{
    return CUILabelBMFont::create();
}

void CUILabelBMFontLoader::finishNode(Node* node)
{
    // The engine's loader finishes first, so that a change it makes to the text is part of what is
    // remembered.
    LabelBMFontLoader::finishNode(node);
    rememberLayoutText<CUILabelBMFont>(node);
}

void CUILabelBMFontLoader::onInt(const Property& property, int value)
{
    auto& label = property.as<CUILabelBMFont>();
    if (property.name == "width")
    {
        label.setAutoWidth(static_cast<float>(value));
    }
    else if (property.name == "align")
    {
        label.setAlignment(static_cast<engine::TextAlignment>(value));
    }
    else
    {
        LabelBMFontLoader::onInt(property, value);
        label.setNodeParameterInt(property.name, value);
    }
}

void CUILabelBMFontLoader::onFloat(const Property& property, float value)
{
    property.as<CUILabelBMFont>().setNodeParameterFloat(property.name, value);
}

Node* CUILabelTTFLoader::createNode()
{
    return CUILabelTTF::create();
}

void CUILabelTTFLoader::finishNode(Node* node)
{
    LabelTTFLoader::finishNode(node);
    rememberLayoutText<CUILabelTTF>(node);
}

Node* CUITextEditorLoader::createNode()
{
    CUITextEditor* editor = CUITextEditor::create();
    // Set at creation, before any property arrives, so that a colour in the layout replaces it.
    editor->setColor(engine::kBlack);
    return editor;
}

void CUITextEditorLoader::onInt(const Property& property, int value)
{
    setEditorProperty(property, static_cast<float>(value));
}

void CUITextEditorLoader::onFloat(const Property& property, float value)
{
    setEditorProperty(property, value);
}

/*
 * Translates layout properties into setter calls on layers, controls, sprites, labels and particle
 * systems. In each loader createNode decides the class of the node, and the hooks then cast the
 * node to that class or a base of it without a check, so the two must be changed together. Many
 * hooks compare the property's name and hand an unknown one to the base loader, where int, float
 * and string values end as custom properties; others ignore it. Since properties arrive in the
 * order of the file, whatever depends on several of them has to wait for finishNode or be written
 * so that order does not matter.
 */
#include "Engine/layout/StandardLoaders.h"

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/Menu.h"
#include "Engine/nodes/ScrollView.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/layers/LayerColor.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"

namespace engine
{
namespace
{

using Settings = ParticleSettings;

// Returns a pointer into the given settings, or null when the name is not one of these, which lets
// onPoint go on to its other names. The table holds pointers to members, so one static copy serves
// all particle systems; its string_view keys rely on the literals living as long as the program.
Varied<float>* findVariedSetting(Settings& settings, std::string_view name)
{
    static const std::map<std::string_view, Varied<float> Settings::*> kFields = {
        {"life", &Settings::life},
        {"angle", &Settings::angle},
        {"startSize", &Settings::startSize},
        {"endSize", &Settings::endSize},
        {"startSpin", &Settings::startSpin},
        {"endSpin", &Settings::endSpin},
        {"speed", &Settings::speed},
        {"radialAccel", &Settings::radialAccel},
        {"tangentialAccel", &Settings::tangentialAccel},
        {"startRadius", &Settings::startRadius},
        {"endRadius", &Settings::endRadius},
        {"rotatePerSecond", &Settings::rotatePerSecond},
    };
    const auto entry = kFields.find(name);
    return entry == kFields.end() ? nullptr : &(settings.*entry->second);
}

// The cast is unchecked, so this is only for properties of a node that is a ParticleSystemQuad.
Settings& settingsOf(const Property& property)
{
    return property.as<ParticleSystemQuad>().settings();
}

} // namespace

Node* LayerLoader::createNode()
{
    return Layer::create();
}

// Takes out its own name first and leaves the rest, such as "visible", to the base hook.
void LayerLoader::onBool(const Property& property, bool value)
{
    if (property.name == "touch")
        property.as<Layer>().setTouchEnabled(value);
    else
        NodeLoader::onBool(property, value);
}

Node* LayerColorLoader::createNode()
{
    return LayerColor::create();
}

void LayerColorLoader::onBlend(const Property& property, const BlendFunc& value)
{
    property.as<LayerColor>().setBlendFunc(value);
}

Node* LayerGradientLoader::createNode()
{
    return LayerGradient::create();
}

// A gradient has two colours, so "color" sets the start colour here instead of going through
// Tintable as in the base hook. onByte splits the opacity in the same way.
void LayerGradientLoader::onColor(const Property& property, const Color3& value)
{
    if (property.name == "color")
        property.as<LayerGradient>().setStartColor(value);
    else if (property.name == "endColor")
        property.as<LayerGradient>().setEndColor(value);
}

void LayerGradientLoader::onByte(const Property& property, std::uint8_t value)
{
    if (property.name == "opacity")
        property.as<LayerGradient>().setStartOpacity(value);
    else if (property.name == "endOpacity")
        property.as<LayerGradient>().setEndOpacity(value);
}

void LayerGradientLoader::onPoint(const Property& property, const Point& value)
{
    if (property.name == "vector")
        property.as<LayerGradient>().setVector(value);
}

Node* MenuLoader::createNode()
{
    return Menu::create();
}

// Names are tried from the most derived class down: "enabled" here, "touch" in LayerLoader, then
// "visible" and "ignoreAnchorPointForPosition" in NodeLoader.
void ControlLoader::onBool(const Property& property, bool value)
{
    if (property.name == "enabled")
        property.as<Control>().setEnabled(value);
    else
        LayerLoader::onBool(property, value);
}

Node* ControlButtonLoader::createNode()
{
    return ControlButton::create();
}

Node* ScrollViewLoader::createNode()
{
    return create<ScrollView>();
}

// "size" is the visible window and "contentSize" the area that scrolls in it. The reader measures
// the children against getContentSize() once all properties are applied.
void ScrollViewLoader::onSize(const Property& property, const Size& value)
{
    if (property.name == "size")
        property.as<ScrollView>().setViewSize(value);
    else if (property.name == "contentSize")
        property.node->setContentSize(value);
}

Node* SpriteLoader::createNode()
{
    return Sprite::create();
}

void SpriteLoader::onFrame(const Property& property, SpriteFrame* frame)
{
    property.as<Sprite>().setDisplayFrame(frame);
}

void SpriteLoader::onBlend(const Property& property, const BlendFunc& value)
{
    property.as<Sprite>().setBlendFunc(value);
}

// Both axes are written each time, so a flip of x alone also clears a flip of y.
void SpriteLoader::onFlip(const Property& property, bool flipX, bool flipY)
{
    property.as<Sprite>().setFlipX(flipX);
    property.as<Sprite>().setFlipY(flipY);
}

Node* Scale9SpriteLoader::createNode()
{
    return Scale9Sprite::create();
}

void Scale9SpriteLoader::onFrame(const Property& property, SpriteFrame* frame)
{
    // A new frame would reset the insets.
    auto& sprite = property.as<Scale9Sprite>();
    // Read before the frame is set and put back after it, so the file may give the insets before
    // or after the picture.
    const Scale9Sprite::Insets insets = sprite.getInsets();
    sprite.setSpriteFrame(frame);
    sprite.setInsets(insets);
}

void Scale9SpriteLoader::onSize(const Property& property, const Size& value)
{
    if (property.name == "size")
        property.as<Scale9Sprite>().setPreferredSize(value);
}

// Each inset comes as a property of its own, while the sprite takes all four at once. The current
// ones are therefore read, one is changed, and all are written back: "insetTop" 8 after
// "insetLeft" 12 keeps the 12.
void Scale9SpriteLoader::onFloat(const Property& property, float value)
{
    auto& sprite = property.as<Scale9Sprite>();
    Scale9Sprite::Insets insets = sprite.getInsets();
    if (property.name == "insetLeft")
        insets.left = value;
    else if (property.name == "insetTop")
        insets.top = value;
    else if (property.name == "insetRight")
        insets.right = value;
    else if (property.name == "insetBottom")
        insets.bottom = value;
    else
        NodeLoader::onFloat(property, value);
    // Also reached after a custom property, when it writes back the insets just read.
    sprite.setInsets(insets);
}

Node* LabelBMFontLoader::createNode()
{
    return LabelBMFont::create();
}

void LabelBMFontLoader::onString(const Property& property, const std::string& value)
{
    if (property.name == "font")
        property.as<LabelBMFont>().setFntFile(value);
    else if (property.name == "text")
        property.as<LabelBMFont>().setString(value);
    else
        NodeLoader::onString(property, value);
}

void LabelBMFontLoader::onBlend(const Property& property, const BlendFunc& value)
{
    property.as<LabelBMFont>().setBlendFunc(value);
}

Node* LabelTTFLoader::createNode()
{
    return LabelTTF::create();
}

void LabelTTFLoader::onString(const Property& property, const std::string& value)
{
    if (property.name == "font")
        property.as<LabelTTF>().setFontName(value);
    else if (property.name == "text")
        property.as<LabelTTF>().setString(value);
    else
        SpriteLoader::onString(property, value);
}

void LabelTTFLoader::onFontSize(const Property& property, float value)
{
    property.as<LabelTTF>().setFontSize(value);
}

// The number is cast straight to the enum, so the order of the words in the layout format and that
// of the enumerators must agree. Other names stop here and do not reach onInt, as they would in
// the base hook.
void LabelTTFLoader::onChoice(const Property& property, int value)
{
    if (property.name == "align")
        property.as<LabelTTF>().setHorizontalAlignment(static_cast<TextAlignment>(value));
    else if (property.name == "valign")
        property.as<LabelTTF>().setVerticalAlignment(static_cast<VerticalTextAlignment>(value));
}

// "dimensions" is the box that the text is laid out in, and is kept apart from the node's own
// "size".
void LabelTTFLoader::onSize(const Property& property, const Size& value)
{
    if (property.name == "dimensions")
        property.as<LabelTTF>().setDimensions(value);
    else
        SpriteLoader::onSize(property, value);
}

Node* ParticleSystemQuadLoader::createNode()
{
    return ParticleSystemQuad::create();
}

void ParticleSystemQuadLoader::finishNode(Node* node)
{
    // Without a rate, the emitter keeps all of its particles in the air.
    Settings& settings = static_cast<ParticleSystemQuad*>(node)->settings();
    // Rate, particle count and life may come in any order, so this can be worked out only after
    // the last property. With 100 particles and a life of 4 the rate becomes 25. A rate given as 0
    // counts as none, the variance of life plays no part, and the test of life keeps the division
    // from a zero divisor.
    if (settings.emissionRate == 0 && settings.life.value > 0)
        settings.emissionRate = static_cast<float>(settings.totalParticles) / settings.life.value;
}

void ParticleSystemQuadLoader::onInt(const Property& property, int value)
{
    if (property.name == "particles")
        settingsOf(property).totalParticles = value;
    else if (property.name == "mode")
        settingsOf(property).mode = static_cast<Settings::Mode>(value);
    else
        NodeLoader::onInt(property, value);
}

void ParticleSystemQuadLoader::onFloat(const Property& property, float value)
{
    if (property.name == "rate")
        settingsOf(property).emissionRate = value;
    else if (property.name == "duration")
        settingsOf(property).duration = value;
    else
        NodeLoader::onFloat(property, value);
}

void ParticleSystemQuadLoader::onPoint(const Property& property, const Point& value)
{
    Settings& settings = settingsOf(property);
    // One point carries both halves of a varied setting: "life" as (2, 0.5) puts 2 in the first
    // member and 0.5 in the second. For "posVar" and "gravity" the point is a real pair of x and
    // y.
    if (Varied<float>* setting = findVariedSetting(settings, property.name))
        *setting = {value.x, value.y};
    else if (property.name == "posVar")
        settings.sourcePosition.variance = value;
    else if (property.name == "gravity")
        settings.gravity = value;
}

void ParticleSystemQuadLoader::onColor4F(const Property& property, const Color4F& value)
{
    // Value and variance of a colour come as separate properties, unlike the varied floats,
    // because one Color4F has no room for both.
    Settings& settings = settingsOf(property);
    if (property.name == "startTint")
        settings.startColor.value = value;
    else if (property.name == "startTintVar")
        settings.startColor.variance = value;
    else if (property.name == "endTint")
        settings.endColor.value = value;
    else if (property.name == "endTintVar")
        settings.endColor.variance = value;
}

void ParticleSystemQuadLoader::onBlend(const Property& property, const BlendFunc& value)
{
    property.as<ParticleSystemQuad>().setBlendFunc(value);
}

// Only the texture is taken from the frame, not its place within a sheet. The frame is
// dereferenced unchecked, which relies on the rule that this hook is not called without one.
void ParticleSystemQuadLoader::onFrame(const Property& property, SpriteFrame* frame)
{
    property.as<ParticleSystemQuad>().setTexture(frame->getTexture());
}

} // namespace engine

// The loaders of the widgets. CUIExtensionLibrary gives them their type names; the libraries of models and scenes use
// some of them too.
#pragma once

#include "Engine/layout/StandardLoaders.h"
#include "ui/widgets/CUILayerColor.h"
#include "ui/widgets/CUIMenu.h"
#include "ui/widgets/CUIParticleSystemQuad2.h"
#include "ui/widgets/CUIScale9Sprite.h"

using CUIScale9SpriteLoader = engine::LoaderOf<CUIScale9Sprite, engine::Scale9SpriteLoader>;
using CUIMenuLoader = engine::LoaderOf<CUIMenu, engine::MenuLoader>;
using CUIControlButtonLoader = engine::LoaderOf<CUIControlButton, engine::ControlButtonLoader>;
using CUIParticleSystemQuadLoader = engine::LoaderOf<CUIParticleSystemQuad2, engine::ParticleSystemQuadLoader>;
using CUILayerColorLoader = engine::LoaderOf<CUILayerColor, engine::LayerColorLoader>;

// Drops custom properties, and takes only the size of a picture.
class CUINodeLoader : public engine::NodeLoader
{
public:
    engine::Node* createNode() override;
    void onInt(const engine::Property&, int) override {}
    void onFloat(const engine::Property&, float) override {}
    void onString(const engine::Property&, const std::string&) override {}
    void onFrame(const engine::Property& property, engine::SpriteFrame* frame) override;
};

// Keeps custom properties on the layer.
class CUILayerLoader : public engine::LayerLoader
{
public:
    engine::Node* createNode() override;
    void onInt(const engine::Property& property, int value) override;
    void onFloat(const engine::Property& property, float value) override;
    void onString(const engine::Property& property, const std::string& value) override;
};

// A picture becomes the button's background.
class CUIButtonLoader : public engine::LayerLoader
{
public:
    engine::Node* createNode() override;
    void onColor(const engine::Property&, const engine::Color3&) override {}
    void onByte(const engine::Property&, std::uint8_t) override {}
    void onFrame(const engine::Property& property, engine::SpriteFrame* frame) override;
};

// The two digits of the integer "blend" choose the blend function, and overrule any that follows.
class CUISpriteLoader : public engine::SpriteLoader
{
public:
    engine::Node* createNode() override;
    void finishNode(engine::Node* node) override;
    void onInt(const engine::Property& property, int value) override;
    void onBlend(const engine::Property& property, const engine::BlendFunc& value) override;

private:
    bool m_blendIsFixed = false;
};

class CUIBatchNodeLoader : public engine::NodeLoader
{
public:
    engine::Node* createNode() override;
    void onFrame(const engine::Property& property, engine::SpriteFrame* frame) override;
    void onBlend(const engine::Property& property, const engine::BlendFunc& value) override;
};

// Knows "width" and "align", and keeps other numbers on the label.
class CUILabelBMFontLoader : public engine::LabelBMFontLoader
{
public:
    engine::Node* createNode() override;
    void finishNode(engine::Node* node) override;
    void onInt(const engine::Property& property, int value) override;
    void onFloat(const engine::Property& property, float value) override;
};

class CUILabelTTFLoader : public engine::LabelTTFLoader
{
public:
    engine::Node* createNode() override;
    void finishNode(engine::Node* node) override;
};

// Knows "preferredSizeWidth" and "preferredSizeHeight". The text is black unless the layout says otherwise.
class CUITextEditorLoader : public CUILabelTTFLoader
{
public:
    engine::Node* createNode() override;
    void onInt(const engine::Property& property, int value) override;
    void onFloat(const engine::Property& property, float value) override;
};

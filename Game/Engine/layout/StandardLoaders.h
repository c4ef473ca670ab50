// The loaders of the engine's own node classes. One that overrides createNode() must make a class derived from the one
// that its base makes.
#pragma once

#include "Engine/layout/NodeLoader.h"

namespace engine
{

// Gives each engine node class a loader that creates the node and applies the layout's property
// values to it through typed handlers. The class tree follows the node classes, so a handler that
// a loader does not override is taken from its nearest base that has one. A handler learns which
// property is meant from its first argument, and one handler may serve several properties of the
// same value type.
class LayerLoader : public NodeLoader
{
public:
    Node* createNode() override;
    void onBool(const Property& property, bool value) override;
};

class LayerColorLoader : public LayerLoader
{
public:
    Node* createNode() override;
    void onBlend(const Property& property, const BlendFunc& value) override;
};

// Blend functions still go to LayerColorLoader and booleans to LayerLoader.
class LayerGradientLoader : public LayerColorLoader
{
public:
    Node* createNode() override;
    void onColor(const Property& property, const Color3& value) override;
    void onByte(const Property& property, std::uint8_t value) override;
    void onPoint(const Property& property, const Point& value) override;
};

class MenuLoader : public LayerLoader
{
public:
    Node* createNode() override;
};

// Does not override createNode(), so on its own it makes whatever LayerLoader makes; a loader for
// a concrete control has to supply the node.
class ControlLoader : public LayerLoader
{
public:
    void onBool(const Property& property, bool value) override;
};

class ControlButtonLoader : public ControlLoader
{
public:
    Node* createNode() override;
};

class ScrollViewLoader : public LayerLoader
{
public:
    Node* createNode() override;
    void onSize(const Property& property, const Size& value) override;
};

class SpriteLoader : public NodeLoader
{
public:
    Node* createNode() override;
    void onFrame(const Property& property, SpriteFrame* frame) override;
    void onBlend(const Property& property, const BlendFunc& value) override;
    // Both axes come in one call: the parser turns "x" into true and false, and "xy" into true
    // twice.
    void onFlip(const Property& property, bool flipX, bool flipY) override;
};

class Scale9SpriteLoader : public NodeLoader
{
public:
    Node* createNode() override;
    void onFrame(const Property& property, SpriteFrame* frame) override;
    void onSize(const Property& property, const Size& value) override;
    // The parser breaks `insets` into four numbers named insetLeft, insetTop, insetRight and
    // insetBottom, so a loader gets them side by side as separate properties.
    void onFloat(const Property& property, float value) override;
};

class LabelBMFontLoader : public NodeLoader
{
public:
    Node* createNode() override;
    void onString(const Property& property, const std::string& value) override;
    void onBlend(const Property& property, const BlendFunc& value) override;
};

// As a SpriteLoader it also takes frames, blend functions and flips, without handlers of its own
// for them.
class LabelTTFLoader : public SpriteLoader
{
public:
    Node* createNode() override;
    void onString(const Property& property, const std::string& value) override;
    void onFontSize(const Property& property, float value) override;
    // The value is the place of a word in the parser's list, so the meaning of 2 depends on the
    // property: "right" for `align`, "bottom" for `valign`.
    void onChoice(const Property& property, int value) override;
    void onSize(const Property& property, const Size& value) override;
};

class ParticleSystemQuadLoader : public NodeLoader
{
public:
    Node* createNode() override;
    void finishNode(Node* node) override;
    void onInt(const Property& property, int value) override;
    void onFloat(const Property& property, float value) override;
    void onPoint(const Property& property, const Point& value) override;
    void onColor4F(const Property& property, const Color4F& value) override;
    void onBlend(const Property& property, const BlendFunc& value) override;
    void onFrame(const Property& property, SpriteFrame* frame) override;
};

} // namespace engine

// Makes the nodes of one layout type and applies their properties, in the order of the file, through one hook per type
// of value. Position, anchor, scale, rotation, skew, tag and z are the reader's business and pass through no hook.
// docs/layout-format.md lists the properties.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace engine
{

class LayoutReader;
class Node;
class SpriteFrame;
struct BlendFunc;

// A picture in a layout: a frame of a sheet, or with no sheet a whole file, or with no file nothing.
struct FrameName
{
    std::string sheet;
    std::string file;
};

// Which property of which node a hook is given.
struct Property
{
    Node* node;
    const std::string& name;
    LayoutReader& reader;

    // The node as the class that the loader made.
    template <class T>
    T& as() const
    {
        return static_cast<T&>(*node);
    }
};

class NodeLoader : public Object
{
public:
    // Autoreleased. Null leaves the node and its children out of the tree.
    virtual Node* createNode();
    // After the node's last property, before its first child.
    virtual void finishNode(Node* /*node*/) {}

    // These three pass the value on to the reader's assigner, as a custom property.
    virtual void onInt(const Property& property, int value);
    virtual void onFloat(const Property& property, float value);
    virtual void onString(const Property& property, const std::string& value);

    // One of a list of words, such as an alignment, by its number.
    virtual void onChoice(const Property& property, int value) { onInt(property, value); }

    // "visible" and "ignoreAnchorPointForPosition".
    virtual void onBool(const Property& property, bool value);
    // "size".
    virtual void onSize(const Property& property, const Size& value);
    // "color" and "opacity", for a Tintable node.
    virtual void onColor(const Property& property, const Color3& value);
    virtual void onByte(const Property& property, std::uint8_t value);

    virtual void onFontSize(const Property& /*property*/, float /*value*/) {}
    virtual void onPoint(const Property& /*property*/, const Point& /*value*/) {}
    virtual void onColor4F(const Property& /*property*/, const Color4F& /*value*/) {}
    virtual void onBlend(const Property& /*property*/, const BlendFunc& /*value*/) {}
    virtual void onFlip(const Property& /*property*/, bool /*flipX*/, bool /*flipY*/) {}
    // Not called when there is no such frame.
    virtual void onFrame(const Property& /*property*/, SpriteFrame* /*frame*/) {}

    // Finds the frame for onFrame and for keyframes, loading its sheet or file if need be. The reader itself records
    // it as the base value of an animated frame.
    virtual SpriteFrame* resolveFrame(const FrameName& name);
};

// `Base` with only the class of its nodes changed.
template <class NodeType, class Base = NodeLoader>
class LoaderOf : public Base
{
public:
    Node* createNode() override { return engine::create<NodeType>(); }
};

// The loaders by type name. "CCBFile", a nested layout, needs none.
class NodeLoaderLibrary : public Object
{
public:
    // The standard loaders alone.
    static NodeLoaderLibrary& standard();

    // A name keeps the first loader registered under it.
    void registerLoader(std::string_view type, NodeLoader* loader);
    void registerStandardLoaders();
    NodeLoader* findLoader(std::string_view type) const;

private:
    std::map<std::string, Ref<NodeLoader>, std::less<>> m_loaders;
};

} // namespace engine

/*
 * Supplies the default handling of a layout node: it creates a plain Node, applies a few common
 * properties, and sends int, float and string values to the reader's MemberAssigner as custom
 * properties. LayoutReader looks a loader up by type name in a NodeLoaderLibrary, has it create
 * the node, calls one hook per property and then finishNode. One loader serves many nodes, so the
 * hooks take their target from the Property and keep nothing themselves.
 */
#include "Engine/layout/NodeLoader.h"

#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/layout/LayoutValue.h"
#include "Engine/layout/StandardLoaders.h"
#include "Engine/nodes/Tintable.h"

namespace engine
{
namespace
{

// T is int, float or std::string here, and decides which alternative the LayoutValue holds.
// Without an assigner the value is dropped.
template <class T>
void assignCustomProperty(const Property& property, const T& value)
{
    if (MemberAssigner* assigner = property.reader.getAssigner())
        assigner->assignCustomProperty(property.node, property.name, make<LayoutValue>(value));
}

} // namespace

Node* NodeLoader::createNode()
{
    return Node::create();
}

void NodeLoader::onInt(const Property& property, int value)
{
    assignCustomProperty(property, value);
}

void NodeLoader::onFloat(const Property& property, float value)
{
    assignCustomProperty(property, value);
}

void NodeLoader::onString(const Property& property, const std::string& value)
{
    assignCustomProperty(property, value);
}

void NodeLoader::onBool(const Property& property, bool value)
{
    if (property.name == "visible")
        property.node->setVisible(value);
    else if (property.name == "ignoreAnchorPointForPosition")
        property.node->ignoreAnchorPointForPosition(value);
}

void NodeLoader::onSize(const Property& property, const Size& value)
{
    if (property.name == "size")
        property.node->setContentSize(value);
}

void NodeLoader::onColor(const Property& property, const Color3& value)
{
    if (Tintable* tintable = property.node ? property.node->asTintable() : nullptr;
        tintable && property.name == "color")
        tintable->setColor(value);
}

void NodeLoader::onByte(const Property& property, std::uint8_t value)
{
    if (Tintable* tintable = property.node ? property.node->asTintable() : nullptr;
        tintable && property.name == "opacity")
        tintable->setOpacity(value);
}

SpriteFrame* NodeLoader::resolveFrame(const FrameName& name)
{
    // Null makes the reader skip onFrame, so the node keeps the picture it was created with.
    if (name.file.empty())
        return nullptr;
    if (name.sheet.empty())
        return SpriteFrame::createWithFile(name.file);

    return SpriteFrameCache::shared().spriteFrameOfSheet(name.sheet, name.file);
}

NodeLoaderLibrary& NodeLoaderLibrary::standard()
{
    // Built on the first call and never deleted, so the loaders stay valid until the process ends.
    // The reader also takes CCNode from here for a type that its own library lacks.
    static NodeLoaderLibrary* library = [] {
        auto* standard = new NodeLoaderLibrary;
        standard->registerStandardLoaders();
        return standard;
    }();
    return *library;
}

void NodeLoaderLibrary::registerLoader(std::string_view type, NodeLoader* loader)
{
    // emplace leaves an existing entry alone: a CCSprite loader registered before
    // registerStandardLoaders stays, one registered after it is ignored.
    if (loader)
        m_loaders.emplace(type, loader);
}

void NodeLoaderLibrary::registerStandardLoaders()
{
    registerLoader("CCNode", make<NodeLoader>());
    registerLoader("CCLayer", make<LayerLoader>());
    registerLoader("CCLayerColor", make<LayerColorLoader>());
    registerLoader("CCLayerGradient", make<LayerGradientLoader>());
    registerLoader("CCMenu", make<MenuLoader>());
    registerLoader("CCControlButton", make<ControlButtonLoader>());
    registerLoader("CCScrollView", make<ScrollViewLoader>());
    registerLoader("CCSprite", make<SpriteLoader>());
    registerLoader("CCScale9Sprite", make<Scale9SpriteLoader>());
    registerLoader("CCLabelBMFont", make<LabelBMFontLoader>());
    registerLoader("CCLabelTTF", make<LabelTTFLoader>());
    registerLoader("CCParticleSystemQuad", make<ParticleSystemQuadLoader>());
}

NodeLoader* NodeLoaderLibrary::findLoader(std::string_view type) const
{
    const auto entry = m_loaders.find(type);
    return entry == m_loaders.end() ? nullptr : entry->second.get();
}

} // namespace engine

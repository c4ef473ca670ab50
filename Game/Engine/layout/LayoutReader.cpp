#include "Engine/layout/LayoutReader.h"

#include "Engine/base/Director.h"
#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/layout/AnimatedNode.h"
#include "Engine/nodes/Node.h"

#include <algorithm>

namespace engine
{
namespace
{

// Hands one property to the hook for its type of value.
struct PropertyApplier
{
    NodeLoader& loader;
    const Property& property;
    const Size& parentSize;
    SpriteFrame*& lastFrame;

    void operator()(int value) const { loader.onInt(property, value); }
    void operator()(float value) const { loader.onFloat(property, value); }
    void operator()(bool value) const { loader.onBool(property, value); }
    void operator()(std::uint8_t value) const { loader.onByte(property, value); }
    void operator()(const std::string& value) const { loader.onString(property, value); }
    void operator()(const Point& value) const { loader.onPoint(property, value); }
    void operator()(const Color3& value) const { loader.onColor(property, value); }
    void operator()(const Color4F& value) const { loader.onColor4F(property, value); }
    void operator()(const BlendFunc& value) const { loader.onBlend(property, value); }
    void operator()(PropertySpec::Choice choice) const { loader.onChoice(property, choice.value); }
    void operator()(PropertySpec::FontSize size) const { loader.onFontSize(property, size.value); }
    void operator()(PropertySpec::Flip flip) const { loader.onFlip(property, flip.x, flip.y); }

    void operator()(const PropertySpec::Extent& extent) const
    {
        const Point size = extent.value.within(parentSize);
        loader.onSize(property, {size.x, size.y});
    }

    void operator()(const FrameName& name) const
    {
        lastFrame = loader.resolveFrame(name);
        if (lastFrame)
            loader.onFrame(property, lastFrame);
    }

    void operator()(const PropertySpec::Placement& placement) const
    {
        using Kind = PropertySpec::Placement::Kind;
        Node& node = *property.node;
        const Point value = placement.value.within(parentSize);
        switch (placement.kind)
        {
        case Kind::Position:
            node.setPosition(value);
            break;
        case Kind::Anchor:
            node.setAnchorPoint(value);
            break;
        case Kind::Scale:
            node.setScaleX(value.x);
            node.setScaleY(value.y);
            break;
        case Kind::Rotation:
            node.setRotationX(value.x);
            node.setRotationY(value.y);
            break;
        case Kind::Skew:
            node.setSkewX(value.x);
            node.setSkewY(value.y);
            break;
        }
    }
};

// The pictures of a layout are read side by side before its nodes are made, so that a first screen with several large
// ones waits for the longest of them rather than for all of them in turn. Nested layouts see to their own.
void prefetchPictures(const NodeSpec& spec)
{
    for (const PropertySpec& property : spec.properties)
    {
        const auto* frame = std::get_if<FrameName>(&property.value);
        if (frame && frame->file.empty())
            continue;
        if (frame && frame->sheet.empty())
            TextureCache::shared().prefetch(frame->file);
        else if (frame)
            SpriteFrameCache::shared().prefetchSheet(frame->sheet);
    }
    for (const NodeSpec& child : spec.children)
        prefetchPictures(child);
}

} // namespace

// Builds the tree of one file. A nested layout gets an instantiation of its own.
class LayoutReader::Instantiation
{
public:
    struct Built
    {
        Node* node = nullptr;
        NodeLoader* loader = nullptr;
    };

    Instantiation(LayoutReader& reader, const std::string& path) : m_reader(reader), m_path(path) {}

    Built buildRoot(const Size& parentSize)
    {
        std::vector<std::string>& openFiles = m_reader.m_openFiles;
        if (std::find(openFiles.begin(), openFiles.end(), m_path) != openFiles.end())
        {
            logError("Layout %s: it contains itself", m_path.c_str());
            MissingContent::fault(m_path, "it contains itself");
            return {};
        }
        std::shared_ptr<const Layout> layout = Layout::load(m_path);
        if (!layout)
            return {};

        openFiles.push_back(m_path);
        prefetchPictures(layout->root);
        const Built root = build(layout->root, parentSize);
        openFiles.pop_back();
        if (root.node)
            attachPlayer(*root.node, std::move(layout));
        return root;
    }

private:
    Built build(const NodeSpec& spec, const Size& parentSize)
    {
        const bool nested = !spec.nestedFile.empty();
        const Built built = nested ? Instantiation(m_reader, spec.nestedFile).buildRoot(parentSize) : createNode(spec);
        if (!built.node)
            return {};

        Node& node = *built.node;
        configure(node, *built.loader, spec, parentSize);
        assignMember(node, spec.memberName);

        const Size size = node.getContentSize();
        for (const NodeSpec& childSpec : spec.children)
        {
            if (Node* child = build(childSpec, size).node)
                node.addChild(child);
        }
        if (m_reader.m_listener && !nested)
            m_reader.m_listener->onNodeLoaded(&node);
        return built;
    }

    Built createNode(const NodeSpec& spec) const
    {
        NodeLoader* loader = m_reader.m_library.findLoader(spec.type);
        if (!loader)
        {
            logError("Layout %s: unknown node type %s", m_path.c_str(), spec.type.c_str());
            MissingContent::fault(m_path, "unknown node type " + spec.type);
            loader = NodeLoaderLibrary::standard().findLoader("CCNode");
        }
        return {loader->createNode(), loader};
    }

    void configure(Node& node, NodeLoader& loader, const NodeSpec& spec, const Size& parentSize)
    {
        SpriteFrame* baseFrame = nullptr;
        for (const auto& [name, value] : spec.properties)
            std::visit(PropertyApplier{loader, Property{&node, name, m_reader}, parentSize, baseFrame}, value);
        if (spec.tag)
            node.setTag(*spec.tag);
        if (spec.zOrder)
            node.setZOrder(*spec.zOrder);
        loader.finishNode(&node);

        if (spec.animation.properties.any())
            m_animatedNodes.emplace_back(node, spec.animation, parentSize, loader, baseFrame);
    }

    void assignMember(Node& node, const std::string& name) const
    {
        if (name.empty())
            return;
        node.setMemberName(name);
        if (m_reader.m_assigner)
            m_reader.m_assigner->assignMember(m_reader.m_owner, name, &node);
    }

    void attachPlayer(Node& root, std::shared_ptr<const Layout> layout)
    {
        auto player = makeRef<TimelinePlayer>(std::move(layout), &root, std::move(m_animatedNodes));
        player->setOwner(m_reader.m_owner);
        root.setUserObject(player);
        m_reader.m_players.push_back(std::move(player));
    }

    LayoutReader& m_reader;
    const std::string& m_path;
    std::vector<AnimatedNode> m_animatedNodes;
};

LayoutReader::LayoutReader(const NodeLoaderLibrary& library, MemberAssigner* assigner, NodeLoadedListener* listener)
    : m_library(library), m_assigner(assigner), m_listener(listener)
{
}

LayoutReader::~LayoutReader() = default;

Node* LayoutReader::read(const std::string& path, Object* owner)
{
    m_owner = owner;
    m_players.clear();
    Node* root = Instantiation(*this, path).buildRoot(Director::shared().getWinSize()).node;

    // Only now, because the listener may have given the nodes other action managers.
    for (TimelinePlayer* player : m_players)
        player->run(player->getAutoPlayId());
    return root;
}

TimelinePlayer* LayoutReader::getTimelinePlayer() const
{
    return m_players.empty() ? nullptr : m_players.back().get();
}

} // namespace engine

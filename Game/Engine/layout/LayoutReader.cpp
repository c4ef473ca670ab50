#include "Engine/layout/LayoutReader.h"

#include "Engine/base/Director.h"
#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/XmlText.h"
#include "Engine/layout/AnimatedNode.h"
#include "Engine/layout/parsing/Diagnostics.h"
#include "Engine/nodes/Node.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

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

// Of all the nodes of one read, nested layouts counted as often as they stand. The largest layout of the game makes
// some 200; a few files that each hold the next twice would make billions.
constexpr long long kMostNodes = 50000;
// Of all the nodes that layouts made and that are still alive, which are those of the scene and what it keeps aside.
// The sample content's city keeps some 3,000, and a raid some 3,700; a layout read once for each of a hundred
// buildings, each within the bound of one read, made millions, and gigabytes. This many take some 250 MB.
constexpr long long kMostNodesOfAScene = 500000;

// Whether this is the first time that the file is named for this cause.
bool isFirstFor(std::unordered_set<std::string>& named, const std::string& path)
{
    return named.insert(path).second;
}

} // namespace

// The layouts of one read, each loaded once, and how many nodes each makes with the layouts that it holds, and how
// deep they nest.
class LayoutReader::Layouts
{
public:
    struct Shape
    {
        // Up to kMostNodes + 1 for more.
        long long nodes = 0;
        // In levels from the file's root, which is the first.
        int depth = 0;
    };

    std::shared_ptr<const Layout> load(const std::string& path)
    {
        const auto known = m_layouts.find(path);
        return known != m_layouts.end() ? known->second : (m_layouts[path] = Layout::load(path));
    }

    // With its root at `level`. A file that fails, or one that holds itself (which the read refuses), has no nodes.
    // What stands deeper than kMostXmlLevels is not looked into, so that a long chain of files cannot exhaust the
    // stack here.
    Shape shapeOf(const std::string& path, int level = 1)
    {
        Shape shape;
        if (const auto known = m_shapes.find(path); known != m_shapes.end())
            shape = known->second;
        else if (m_openLayouts >= kMostXmlLevels)
        {
            // Layouts whose roots each hold the next stand on one level, and would exhaust the stack here.
            if (m_pastTheMostLayouts.empty())
                m_pastTheMostLayouts = path;
            return shape;
        }
        else
        {
            m_shapes[path] = {};
            const std::shared_ptr<const Layout> layout = load(path);
            ++m_openLayouts;
            shape = m_shapes[path] = layout ? shapeOf(layout->root, path, level) : Shape();
            --m_openLayouts;
        }
        if (shape.nodes > kMostNodes && m_pastTheMostNodes.empty())
            m_pastTheMostNodes = path;
        // A shape found before, where the file stood higher, says only that the level too deep lies somewhere in it.
        if (level - 1 + shape.depth > kMostXmlLevels && m_pastTheMostLevels.empty())
            m_pastTheMostLevels = holderOfTooDeep(path, level).value_or(path);
        return shape;
    }

    // The innermost file whose nodes are too many.
    const std::string& pastTheMostNodes() const { return m_pastTheMostNodes; }
    // The file that holds the first level too deep.
    const std::string& pastTheMostLevels() const { return m_pastTheMostLevels; }
    // The first layout inside more than kMostXmlLevels others.
    const std::string& pastTheMostLayouts() const { return m_pastTheMostLayouts; }

private:
    Shape shapeOf(const NodeSpec& spec, const std::string& path, int level)
    {
        if (level > kMostXmlLevels)
        {
            if (m_pastTheMostLevels.empty())
                m_pastTheMostLevels = path;
            return {0, 1};
        }
        // A nested layout's root takes the place of the node, which adds its own children to it.
        Shape shape = spec.nestedFile.empty() ? Shape{1, 1} : shapeOf(spec.nestedFile, level);
        for (const NodeSpec& child : spec.children)
        {
            const Shape below = shapeOf(child, path, level + 1);
            shape.nodes = std::min(shape.nodes + below.nodes, kMostNodes + 1);
            shape.depth = std::max(shape.depth, 1 + below.depth);
        }
        return shape;
    }

    // The file that holds the first level past kMostXmlLevels, with this file's root at `level`: what the shapes found
    // so far put past it is looked into, one file at a time.
    std::optional<std::string> holderOfTooDeep(const std::string& path, int level)
    {
        if (m_searched.size() >= kMostXmlLevels || !m_searched.insert(path).second)
            return std::nullopt;
        const std::shared_ptr<const Layout> layout = load(path);
        std::optional<std::string> holder = layout ? holderOfTooDeep(layout->root, path, level) : std::nullopt;
        m_searched.erase(path);
        return holder;
    }

    std::optional<std::string> holderOfTooDeep(const NodeSpec& spec, const std::string& path, int level)
    {
        if (level > kMostXmlLevels)
            return path;
        if (const auto nested = m_shapes.find(spec.nestedFile);
            nested != m_shapes.end() && level - 1 + nested->second.depth > kMostXmlLevels)
        {
            if (std::optional<std::string> holder = holderOfTooDeep(spec.nestedFile, level))
                return holder;
        }
        for (const NodeSpec& child : spec.children)
        {
            if (std::optional<std::string> holder = holderOfTooDeep(child, path, level + 1))
                return holder;
        }
        return std::nullopt;
    }

    std::map<std::string, std::shared_ptr<const Layout>> m_layouts;
    std::map<std::string, Shape> m_shapes;
    // The files that holderOfTooDeep is looking into.
    std::set<std::string> m_searched;
    std::string m_pastTheMostNodes;
    std::string m_pastTheMostLevels;
    std::string m_pastTheMostLayouts;
    // Those whose shape is being found, one inside another.
    int m_openLayouts = 0;
};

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
            static auto& named = *new std::unordered_set<std::string>;
            if (isFirstFor(named, m_path))
            {
                logError("Layout %s: it contains itself", m_path.c_str());
                MissingContent::fault(m_path, "it contains itself");
            }
            return {};
        }
        std::shared_ptr<const Layout> layout = m_reader.m_layouts->load(m_path);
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
            // A file may hold thousands of them, and be read once for each building: named as the parser names its
            // complaints, a few times a file at most.
            Diagnostics(m_path).warn("unknown node type " + spec.type);
            loader = NodeLoaderLibrary::standard().findLoader("CCNode");
        }
        Node* node = loader->createNode();
        if (node)
            node->countAsLaidOut();
        return {node, loader};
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
    Layouts layouts;
    const Layouts::Shape shape = layouts.shapeOf(path);
    if (shape.nodes > kMostNodes || shape.depth > kMostXmlLevels || !layouts.pastTheMostLayouts().empty())
    {
        const std::string most = std::to_string(kMostXmlLevels);
        std::string message = "with the layouts it holds, it ";
        if (shape.nodes > kMostNodes)
            message +=
                "makes more than " + std::to_string(kMostNodes) + " nodes, past them in " + layouts.pastTheMostNodes();
        else if (!layouts.pastTheMostLayouts().empty())
            message +=
                "holds more than " + most + " layouts one inside another, past them in " + layouts.pastTheMostLayouts();
        else
            message += "nests deeper than " + most + " levels, past them in " + layouts.pastTheMostLevels();
        // A refused layout may be asked for again at each building.
        static auto& named = *new std::unordered_set<std::string>;
        if (isFirstFor(named, path))
        {
            logError("Layout %s: %s", path.c_str(), message.c_str());
            MissingContent::fault(path, message);
        }
        return nullptr;
    }
    // Named once while the nodes are too many, and again only after they have fallen to half the bound.
    static bool isNamed = false;
    isNamed = isNamed && Node::laidOutCount() > kMostNodesOfAScene / 2;
    if (Node::laidOutCount() + shape.nodes > kMostNodesOfAScene)
    {
        if (!std::exchange(isNamed, true))
        {
            const std::string message = "with the layouts it holds, it makes " + std::to_string(shape.nodes) +
                                        " nodes, which would bring the nodes that layouts keep past " +
                                        std::to_string(kMostNodesOfAScene) +
                                        "; until they are fewer, no layout that would is read";
            logError("Layout %s: %s", path.c_str(), message.c_str());
            MissingContent::fault(path, message);
        }
        return nullptr;
    }
    Layouts* const outer = std::exchange(m_layouts, &layouts);
    Node* root = Instantiation(*this, path).buildRoot(Director::shared().getWinSize()).node;
    m_layouts = outer;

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

/*
 * Turns the XML elements of a layout file into a Layout: a tree of NodeSpec and its timelines. The
 * top-level elements are split into timelines and one root node, the root is parsed recursively,
 * and the timelines go to the timeline parser. Attributes either fill fixed fields of the node or
 * become typed properties, for which a table gives the function that parses the value. Problems
 * are noted in the Diagnostics and parsing goes on, so a caller must ask there before relying on
 * the result.
 */
#include "Engine/layout/parsing/LayoutParser.h"

#include "Engine/layout/parsing/TimelineParser.h"
#include "Engine/layout/parsing/ValueReader.h"

#include <map>

namespace engine
{
namespace
{

using Value = PropertySpec::Value;
using Kind = PropertySpec::Placement::Kind;
using Parse = Value (*)(const ValueReader&);
using ParseTable = std::map<std::string_view, Parse>;

// Only a node of this type takes a `file` attribute; on others it is looked up as an ordinary
// property.
constexpr std::string_view kNestedLayoutType = "CCBFile";

// Makes a plain function from a member of ValueReader, so that readers with different result types
// fit one table.
template <auto read>
Value as(const ValueReader& reader)
{
    return (reader.*read)();
}

template <Kind kind>
Value placement(const ValueReader& reader)
{
    return PropertySpec::Placement{kind, reader.pair()};
}

Value text(const ValueReader& reader)
{
    return std::string(reader.text());
}

Value point(const ValueReader& reader)
{
    return reader.pair().points;
}

// Has a type of its own, so that a size is not mistaken for a placement or a plain point, which
// are also read from a pair.
Value extent(const ValueReader& reader)
{
    return PropertySpec::Extent{reader.pair()};
}

Value fontSize(const ValueReader& reader)
{
    return PropertySpec::FontSize{reader.number()};
}

Value flip(const ValueReader& reader)
{
    // The order of the words matters, as the index serves as two bits: "x" is 1, "y" is 2, and
    // "xy" is 3, which sets both.
    const int axes = reader.choice({"none", "x", "y", "xy"});
    return PropertySpec::Flip{(axes & 1) != 0, (axes & 2) != 0};
}

Value alignment(const ValueReader& reader)
{
    // The place in the list becomes the value, so "center" is 1. Reordering the words would change
    // what the loaders receive.
    return PropertySpec::Choice{reader.choice({"left", "center", "right"})};
}

Value verticalAlignment(const ValueReader& reader)
{
    return PropertySpec::Choice{reader.choice({"top", "center", "bottom"})};
}

Value emitterMode(const ValueReader& reader)
{
    return PropertySpec::Choice{reader.choice({"gravity", "radius"})};
}

constexpr Parse integer = as<&ValueReader::integer>;
constexpr Parse number = as<&ValueReader::number>;
constexpr Parse boolean = as<&ValueReader::boolean>;
constexpr Parse byte = as<&ValueReader::byte>;
constexpr Parse color = as<&ValueReader::color>;
constexpr Parse colorWithAlpha = as<&ValueReader::colorWithAlpha>;
constexpr Parse varied = as<&ValueReader::valueAndVariance>;
constexpr Parse blendFunc = as<&ValueReader::blendFunc>;
constexpr Parse frame = as<&ValueReader::frame>;

// Maps an attribute name to the function that parses its value. The keys are views of string
// literals, so they stay valid for the whole run.
const ParseTable& standardProperties()
{
    // clang-format off
    static const ParseTable kTable = {
        {"pos", placement<Kind::Position>}, {"anchor", placement<Kind::Anchor>}, {"scale", placement<Kind::Scale>},
        {"rotation", placement<Kind::Rotation>}, {"skew", placement<Kind::Skew>}, {"size", extent},
        {"visible", boolean}, {"ignoreAnchorPointForPosition", boolean}, {"color", color}, {"opacity", byte},
        // Layers
        {"touch", boolean}, {"enabled", boolean}, {"contentSize", extent},
        {"endColor", color}, {"endOpacity", byte}, {"vector", point},
        // Sprites
        {"frame", frame}, {"flip", flip}, {"blendFunc", blendFunc},
        // Labels
        {"font", text}, {"text", text}, {"fontSize", fontSize}, {"width", integer}, {"dimensions", extent},
        {"align", alignment}, {"valign", verticalAlignment},
        // Particles
        {"mode", emitterMode}, {"particles", integer}, {"rate", number}, {"duration", number},
        {"posVar", point}, {"gravity", point}, {"life", varied}, {"angle", varied},
        {"startSize", varied}, {"endSize", varied}, {"startSpin", varied}, {"endSpin", varied},
        {"speed", varied}, {"radialAccel", varied}, {"tangentialAccel", varied},
        {"startRadius", varied}, {"endRadius", varied}, {"rotatePerSecond", varied},
        {"startTint", colorWithAlpha}, {"startTintVar", colorWithAlpha},
        {"endTint", colorWithAlpha}, {"endTintVar", colorWithAlpha},
    };
    // clang-format on
    return kTable;
}

// The types that may stand before the dot in an attribute such as `int.lives`.
const ParseTable& customPropertyTypes()
{
    static const ParseTable kTable = {{"int", integer}, {"float", number}, {"string", text}, {"bool", boolean},
                                      {"color", color}, {"byte", byte},    {"size", extent}, {"frame", frame}};
    return kTable;
}

void addInsets(const ValueReader& reader, NodeSpec& node)
{
    constexpr std::array kNames = {"insetLeft", "insetTop", "insetRight", "insetBottom"};
    const std::vector widths = split(reader.text(), ',');
    // Two or three widths are ambiguous, so they fail and add no property.
    if (widths.size() != 1 && widths.size() != kNames.size())
        return reader.fail("one or four numbers");
    for (std::size_t side = 0; side < kNames.size(); ++side)
        node.properties.push_back({kNames[side], reader.part(widths[side % widths.size()]).number()});
}

// False for a name that is not known.
bool addProperty(std::string_view name, const ValueReader& reader, NodeSpec& node)
{
    // `int.lives` is parsed as an int and stored as `lives`. Only the first dot splits, so
    // `int.a.b` is stored as `a.b`.
    const std::size_t dot = name.find('.');
    const ParseTable& table = dot == name.npos ? standardProperties() : customPropertyTypes();
    // Without a dot the position is npos, and substr() then gives the whole name.
    const auto entry = table.find(name.substr(0, dot));
    if (entry == table.end())
        return false;
    // Properties are appended in the order of the attributes, and a name that is already there is
    // not replaced.
    node.properties.push_back({std::string(dot == name.npos ? name : name.substr(dot + 1)), entry->second(reader)});
    return true;
}

// The fixed names are tested before the tables. An unknown attribute only gives a warning, so the
// rest of the node is still read.
void parseAttribute(const Attribute& attribute, NodeSpec& node, Diagnostics& diagnostics)
{
    const auto& [name, value] = attribute;
    const ValueReader reader(name, value, diagnostics);
    if (name == "name")
        node.memberName = value;
    else if (name == "id")
        node.id = value;
    else if (name == "tag")
        node.tag = reader.integer();
    else if (name == "z")
        node.zOrder = reader.integer();
    else if (name == "file" && node.type == kNestedLayoutType)
        node.nestedFile = value;
    else if (name == "insets")
        addInsets(reader, node);
    else if (!addProperty(name == "ignoreAnchor" ? "ignoreAnchorPointForPosition" : name, reader, node))
        diagnostics.warn("unknown property " + name);
}

// The element name is taken as the type without a check, so an unknown node type passes through
// here. Children keep their order in the file.
NodeSpec parseNode(const Element& element, Diagnostics& diagnostics)
{
    NodeSpec node;
    node.type = element.name;
    for (const Attribute& attribute : element.attributes)
        parseAttribute(attribute, node, diagnostics);
    for (const Element& child : element.children)
        node.children.push_back(parseNode(child, diagnostics));
    return node;
}

} // namespace

Layout parseLayout(const std::vector<Element>& elements, Diagnostics& diagnostics)
{
    std::vector<const Element*> timelines;
    std::vector<const Element*> roots;
    // Only the top level is sorted this way; a `timeline` element inside a node is parsed as a
    // child node. The pointers refer to the caller's elements, which stay unchanged during the
    // call.
    for (const Element& element : elements)
        (element.name == "timeline" ? timelines : roots).push_back(&element);

    Layout layout;
    // No root fails just as two do, and the layout returned is then empty.
    if (roots.size() != 1)
    {
        diagnostics.fail("there must be exactly one root node");
        return layout;
    }
    // Parsed before the timelines, so that parseTimelines() is handed a layout whose node tree is
    // already in place.
    layout.root = parseNode(*roots.front(), diagnostics);
    parseTimelines(timelines, layout, diagnostics);
    return layout;
}

} // namespace engine

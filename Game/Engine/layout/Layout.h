// The parsed form of a layout file, with its styles, includes and parameters resolved. It never changes, and is shared
// by all the trees that are built from it.
#pragma once

#include "Engine/graphics/BlendFunc.h"
#include "Engine/layout/Easing.h"
#include "Engine/layout/NodeLoader.h"
#include "Engine/layout/TimelinePlayer.h"

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace engine
{

// So many points plus a share of the parent's size.
struct RelativePoint
{
    Point points;
    Point share;

    Point within(const Size& parent) const { return points + Point(share.x * parent.width, share.y * parent.height); }
};

struct PropertySpec
{
    // What every node has. The reader applies these itself.
    struct Placement
    {
        enum class Kind
        {
            Position,
            Anchor,
            Scale,
            Rotation,
            Skew
        };

        Kind kind;
        RelativePoint value;
    };
    struct Extent
    {
        RelativePoint value;
    };
    struct Choice
    {
        int value;
    };
    struct FontSize
    {
        float value;
    };
    struct Flip
    {
        bool x;
        bool y;
    };

    using Value = std::variant<Placement, Extent, Choice, FontSize, Flip, int, float, bool, std::uint8_t, std::string,
                               Point, Color3, Color4F, BlendFunc, FrameName>;

    std::string name;
    Value value;
};

enum class AnimatedProperty
{
    Position,
    Scale,
    Rotation,
    Opacity,
    Color,
    Visible,
    Frame
};
inline constexpr std::size_t kAnimatedPropertyCount = 7;

// The value of any animated property. For a frame it is an index into NodeAnimation::frames.
using Channels = std::array<float, 3>;

struct Keyframe
{
    float time = 0;
    Channels value{};
    // Of a position: the share of the parent's size that is added to the value.
    Point share;
    Easing easing = easeLinear;
};

struct Track
{
    AnimatedProperty property = AnimatedProperty::Position;
    // Of a position: the keys are offsets from the node's place in the layout.
    bool isOffset = false;
    // In order of time, and never empty.
    std::vector<Keyframe> keys;
};

// All that the timelines do to one node.
struct NodeAnimation
{
    // One list for each timeline of the layout, in their order.
    std::vector<std::vector<Track>> tracks;
    std::bitset<kAnimatedPropertyCount> properties;
    std::vector<FrameName> frames;
};

struct NodeSpec
{
    std::string type;
    std::string memberName;
    std::string id;
    // Set for a node that is the root of another layout.
    std::string nestedFile;
    std::optional<int> tag;
    std::optional<int> zOrder;
    std::vector<PropertySpec> properties;
    NodeAnimation animation;
    std::vector<NodeSpec> children;
};

// A callback or a sound at a moment of a timeline.
struct Cue
{
    float time = 0;
    bool isSound = false;
    std::string name;
};

struct Layout
{
    // Parses the file the first time it is asked for, and again once it has made way for others: what is kept is
    // bounded by its size. Null, with a line in the log, when that fails.
    static std::shared_ptr<const Layout> load(const std::string& path);
    // Of what is kept, roughly.
    static std::size_t keptBytes();
    // All the layouts of the sample content take some 5 MB together once parsed, and those that a run of the game reads
    // some 1 MB; one of 45,000 nodes takes some 16 MB, and every layout of the game at that size would have kept
    // gigabytes.
    static constexpr std::size_t kMostKeptBytes = std::size_t{64} << 20;
    // Forgets every parsed file, includes too: the next load parses it again. Nodes already built are not touched.
    // For a reader of many files that are each read once, whose memory would otherwise only grow.
    static void forgetAll();

    NodeSpec root;
    std::vector<TimelineInfo> timelines;
    // One list for each timeline, in order of time.
    std::vector<std::vector<Cue>> cues;
    int autoPlayId = TimelineInfo::kNone;
};

} // namespace engine

/*
 * Turns the timeline elements of a layout into keyframe tracks on its nodes and cues beside them.
 * All timelines are registered first with their ids and names, then filled in one at a time, so
 * that track lists can be sized once and a timeline may name a later one. Each track attribute is
 * split into keys, which are read by property, sorted by time and stored with the node's animation
 * under the index of the timeline. One index of nodes and pictures, with one running count of
 * keys, serves all the timelines. Failures gather in the diagnostics, and the loops stop once
 * these have failed.
 */
#include "Engine/layout/parsing/TimelineParser.h"

#include "Engine/layout/parsing/ValueReader.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

// The ends of a run both count: {1..1000} still passes, {0..1000} has 1001 frames and fails.
constexpr int kMaxFramesInRun = 1000;
// Of the keys and the lists of tracks of all the timelines of a layout. The largest layout of the game holds some 200,
// and a thousand tracks of a thousand frames for each of a thousand nodes of one name would make a billion.
constexpr std::size_t kMostKeys = 1000000;
// For a run of frames in a timeline that has no other way to tell its length.
constexpr float kDefaultSecondsPerFrame = 0.1f;

// Two names may lead to one property: "move" differs from "pos" by the track's isOffset, and
// "frames" from "frame" by how addTrack makes the keys.
std::optional<AnimatedProperty> findAnimatedProperty(std::string_view name)
{
    using enum AnimatedProperty;
    static const std::map<std::string_view, AnimatedProperty> kProperties = {
        {"pos", Position}, {"move", Position},   {"scale", Scale}, {"rotation", Rotation}, {"opacity", Opacity},
        {"color", Color},  {"visible", Visible}, {"frame", Frame}, {"frames", Frame},
    };
    const auto entry = kProperties.find(name);
    return entry == kProperties.end() ? std::nullopt : std::optional(entry->second);
}

// What the timelines of a layout share, so that none of them looks through all the nodes, or all the pictures of a
// node, again: the nodes by their ids and names, and the place of each picture among the frames of its node.
class Shared
{
public:
    // Keeps the addresses of the nodes and later of their animations, so the tree must neither
    // grow nor move while this is in use.
    explicit Shared(NodeSpec& root) { index(root); }

    // In the order of the tree, each node once.
    const std::vector<NodeSpec*>& nodesNamed(const std::string& name) const
    {
        // Static because a reference to it is returned. For a name that no node has, addTracks
        // then has nothing to go through.
        static const std::vector<NodeSpec*> none;
        const auto entry = m_nodes.find(name);
        return entry == m_nodes.end() ? none : entry->second;
    }

    float indexOfFrame(const FrameName& frame, NodeAnimation& animation)
    {
        std::vector<FrameName>& frames = animation.frames;
        // The size before the insertion is the place a new picture will get. With no frames yet,
        // a.png, b.png, a.png give 0, 1, 0, and the list holds two.
        const auto [entry, isNew] = m_frames[&animation].try_emplace({frame.file, frame.sheet}, frames.size());
        if (isNew)
            frames.push_back(frame);
        return static_cast<float>(entry->second);
    }

    // Counts keys and lists of tracks as they are made; false once there are far more than any layout has.
    bool spend(std::size_t pieces, Diagnostics& diagnostics)
    {
        // Exactly kMostKeys still passes. The result is also false after a failure from elsewhere,
        // so callers need no check of their own.
        m_pieces += pieces;
        if (m_pieces > kMostKeys)
            diagnostics.fail("its timelines make more than " + std::to_string(kMostKeys) + " keys");
        return !diagnostics.hasFailed();
    }

private:
    void index(NodeSpec& node)
    {
        m_nodes[node.id].push_back(&node);
        // Without this test a node whose two names are equal would stand twice in one list, and
        // its keys would be read and counted twice.
        if (node.memberName != node.id)
            m_nodes[node.memberName].push_back(&node);
        for (NodeSpec& child : node.children)
            index(child);
    }

    std::map<std::string, std::vector<NodeSpec*>> m_nodes;
    // By the animation's address, then by file and sheet: the same picture has its own place in
    // each node.
    std::map<const NodeAnimation*, std::map<std::pair<std::string, std::string>, std::size_t>> m_frames;
    std::size_t m_pieces = 0;
};

// Properties of a single number use only value[0]; a pair also fills in the share, and a color
// takes three values.
void readKeyValue(const ValueReader& reader, AnimatedProperty property, NodeAnimation& animation, Shared& shared,
                  Keyframe& key)
{
    switch (property)
    {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
    case AnimatedProperty::Rotation:
    {
        const RelativePoint pair = reader.pair();
        key.value = {pair.points.x, pair.points.y};
        key.share = pair.share;
        break;
    }
    case AnimatedProperty::Color:
    {
        const Color3 color = reader.color();
        key.value = {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
        break;
    }
    case AnimatedProperty::Opacity:
        key.value[0] = reader.byte();
        break;
    case AnimatedProperty::Visible:
        key.value[0] = reader.boolean();
        break;
    case AnimatedProperty::Frame:
        // The key holds the picture's place in the node's frames, which is why reading a value may
        // add to the animation.
        key.value[0] = shared.indexOfFrame(reader.frame(), animation);
        break;
    }
}

// "[time:]value [easing]"
Keyframe readKey(const ValueReader& reader, AnimatedProperty property, NodeAnimation& animation, Shared& shared)
{
    Keyframe key;
    std::string_view text = reader.text();
    // The first colon ends the time: "0.5:128" for an opacity is time 0.5 and value 128. Without a
    // colon the key keeps the time it was made with.
    if (const std::size_t colon = text.find(':'); colon != text.npos)
    {
        key.time = reader.part(text.substr(0, colon)).number();
        text = trimmed(text.substr(colon + 1));
    }
    // The last word is cut off only if it names an easing, so a value that has spaces of its own
    // stays whole.
    if (const std::size_t space = text.rfind(' '); space != text.npos && findEasing(text.substr(space + 1)))
    {
        key.easing = findEasing(text.substr(space + 1));
        text = trimmed(text.substr(0, space));
    }
    readKeyValue(reader.part(text), property, animation, shared, key);
    return key;
}

std::vector<Keyframe> readKeys(const ValueReader& reader, AnimatedProperty property, NodeAnimation& animation,
                               Shared& shared)
{
    std::vector<Keyframe> keys;
    for (const std::string_view text : split(reader.text(), ';'))
        keys.push_back(readKey(reader.part(text), property, animation, shared));
    // Keys may be written in any order, but addTrack takes the last one's time as the end of the
    // track. Keys of one time keep their written order.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return keys;
}

// "walk_{1..3}.png" stands for walk_1.png, walk_2.png and walk_3.png. The numbers may also fall.
std::vector<std::string> expandFrameRun(const ValueReader& reader)
{
    const std::string_view text = reader.text();
    const std::size_t open = text.find('{');
    const std::size_t dots = text.find("..", open);
    const std::size_t close = text.find('}', dots);
    // A search that starts at npos finds nothing, so a missing brace or missing dots also leave
    // close at npos. The text is then the name of one frame.
    if (close == text.npos)
        return {std::string(text)};

    const int first = reader.part(text.substr(open + 1, dots - open - 1)).integer();
    const int last = reader.part(text.substr(dots + 2, close - dots - 2)).integer();
    // Widened before subtracting, as the distance between two ints may not fit an int. From 3 to 1
    // is 2 apart, so 3 frames.
    const long long count = std::abs(static_cast<long long>(last) - first) + 1;
    if (count > kMaxFramesInRun)
    {
        reader.fail("a short run of frames");
        return {};
    }

    std::vector<std::string> names;
    for (int step = 0; step < count; ++step)
    {
        // For {3..1} the steps 0, 1, 2 give 3, 2, 1. Equal ends give the one number.
        const int number = first < last ? first + step : first - step;
        names.push_back(
            std::string(text.substr(0, open)).append(std::to_string(number)).append(text.substr(close + 1)));
    }
    return names;
}

// Fills in one timeline of a layout.
class TimelineBuilder
{
public:
    // The index must already have its entry in both the layout's timelines and its cues.
    TimelineBuilder(Layout& layout, std::size_t index, Shared& shared, Diagnostics& diagnostics)
        : m_layout(layout), m_index(index), m_shared(shared), m_diagnostics(diagnostics)
    {
    }

    void build(const Element& timeline)
    {
        // Read before the children, since a run of frames spreads over this duration. A negative
        // one counts as 0.
        if (timeline.find("duration"))
            m_givenDuration = std::max(number(timeline, "duration"), 0.0f);

        for (const Element& child : timeline.children)
        {
            if (m_diagnostics.hasFailed())
                break;
            if (child.name == "track")
                addTracks(child);
            else if (child.name == "call")
                addCue({number(child, "at"), /*isSound*/ false, child.get("name")});
            else if (child.name == "sound")
                addCue({number(child, "at"), /*isSound*/ true, child.get("file")});
            else
                m_diagnostics.warn("unknown element " + child.name + " in a timeline");
        }
        // Cues of one time keep the order they were written in.
        std::stable_sort(m_layout.cues[m_index].begin(), m_layout.cues[m_index].end(),
                         [](const Cue& a, const Cue& b) { return a.time < b.time; });
        // A given duration wins even over later keys: with 2 given and a last key at 3 it is 2,
        // without one it is 3.
        m_layout.timelines[m_index].duration = m_givenDuration.value_or(m_end);
    }

private:
    // 0 when absent.
    float number(const Element& element, std::string_view name) const
    {
        const Attribute* attribute = element.find(name);
        return attribute ? ValueReader(name, attribute->value, m_diagnostics).number() : 0;
    }

    void addCue(Cue cue)
    {
        m_end = std::max(m_end, cue.time);
        if (m_shared.spend(1, m_diagnostics))
            m_layout.cues[m_index].push_back(std::move(cue));
    }

    void addTracks(const Element& element)
    {
        const Attribute* target = element.find("node");
        const std::vector<NodeSpec*> root = {&m_layout.root};
        // Several nodes may share the name. The text is read anew for each, because frame places
        // belong to the single node.
        for (NodeSpec* node : target ? m_shared.nodesNamed(target->value) : root)
        {
            for (const Attribute& attribute : element.attributes)
            {
                if (attribute.name != "node" && !m_diagnostics.hasFailed())
                    addTrack(attribute, node->animation);
            }
        }
    }

    // Reads one attribute as the track of one property, and replaces what this timeline already
    // had for that property on the node.
    void addTrack(const Attribute& attribute, NodeAnimation& animation)
    {
        const std::optional<AnimatedProperty> property = findAnimatedProperty(attribute.name);
        if (!property)
            return m_diagnostics.warn("the property " + attribute.name + " cannot be animated");

        const ValueReader reader(attribute.name, attribute.value, m_diagnostics);
        const bool isRun = attribute.name == "frames";
        // How many lists the resize below will add: with 5 timelines, 5 for a node's first track
        // and 0 for its next. The min keeps the unsigned subtraction from wrapping.
        const std::size_t newLists =
            m_layout.timelines.size() - std::min(animation.tracks.size(), m_layout.timelines.size());
        // The keys of a text are counted before they are made, as one text may hold millions; a run holds few.
        const auto keysOfText = static_cast<std::size_t>(std::ranges::count(attribute.value, ';')) + 1;
        if (!isRun && !m_shared.spend(keysOfText + newLists, m_diagnostics))
            return;
        Track track{*property, /*isOffset*/ attribute.name == "move",
                    isRun ? spreadFrames(reader, animation) : readKeys(reader, *property, animation, m_shared)};
        // A text was counted above, a run is counted here. A track without keys leaves an earlier
        // one in place.
        if ((isRun && !m_shared.spend(track.keys.size() + newLists, m_diagnostics)) || track.keys.empty())
            return;

        m_end = std::max(m_end, track.keys.back().time);
        animation.properties.set(static_cast<std::size_t>(*property));
        // One list per timeline, even for those that don't touch this node, so that the timeline's
        // index finds its list.
        animation.tracks.resize(m_layout.timelines.size());
        std::vector<Track>& tracks = animation.tracks[m_index];
        // One track per property and timeline: a "move" after a "pos" takes its place, as both are
        // Position.
        std::erase_if(tracks, [&](const Track& earlier) { return earlier.property == *property; });
        tracks.push_back(std::move(track));
    }

    std::vector<Keyframe> spreadFrames(const ValueReader& reader, NodeAnimation& animation)
    {
        const std::vector<std::string> names = expandFrameRun(reader);
        const auto count = static_cast<float>(names.size());
        const float duration = m_givenDuration.value_or(count * kDefaultSecondsPerFrame);
        // The last frame starts before the run ends, so the end is noted here and not left to the
        // last key's time.
        m_end = std::max(m_end, duration);

        std::vector<Keyframe> keys(names.size());
        for (std::size_t index = 0; index < keys.size(); ++index)
        {
            // Four frames over 0.8 seconds start at 0, 0.2, 0.4 and 0.6, each lasting equally
            // long. With no names the loop never runs, so nothing is divided by zero.
            keys[index].time = duration * static_cast<float>(index) / count;
            keys[index].value[0] = m_shared.indexOfFrame(reader.part(names[index]).frame(), animation);
        }
        return keys;
    }

    Layout& m_layout;
    std::size_t m_index;
    Shared& m_shared;
    Diagnostics& m_diagnostics;
    // Empty when the timeline gives none, which differs from a given 0.
    std::optional<float> m_givenDuration;
    // The time of the last key or cue so far.
    float m_end = 0;
};

// A later timeline takes the place of an earlier one of its name.
std::vector<const Element*> withoutReplaced(const std::vector<const Element*>& elements)
{
    std::vector<const Element*> kept;
    std::map<std::string, std::size_t> places;
    for (const Element* element : elements)
    {
        if (const auto [place, isNew] = places.try_emplace(element->get("name"), kept.size()); isNew)
            kept.push_back(element);
        else
            kept[place->second] = element;
    }
    return kept;
}

// The first timeline of each name; names are unique once replaced ones are gone.
int idOfTimeline(const Attribute& name, const std::map<std::string, int>& ids, const Diagnostics& diagnostics)
{
    if (const auto entry = ids.find(name.value); entry != ids.end())
        return entry->second;
    diagnostics.warn("there is no timeline " + name.value);
    return TimelineInfo::kNone;
}

} // namespace

// Needs the finished node tree in layout.root and no timelines in the layout yet, as elements and
// timelines are matched by index.
void parseTimelines(const std::vector<const Element*>& allElements, Layout& layout, Diagnostics& diagnostics)
{
    const std::vector<const Element*> elements = withoutReplaced(allElements);
    std::map<std::string, int> ids;
    for (const Element* element : elements)
    {
        const Attribute* id = element->find("id");
        // Taken before the push, so it is the timeline's own index, and its id if none is written.
        const auto place = static_cast<int>(layout.timelines.size());
        layout.timelines.push_back(
            {id ? ValueReader("id", id->value, diagnostics).integer() : place, element->get("name")});
        ids.try_emplace(layout.timelines.back().name, layout.timelines.back().id);
    }
    // Sized before any builder runs, since each one writes to the cues at its index.
    layout.cues.resize(elements.size());

    Shared shared(layout.root);
    for (std::size_t index = 0; index < elements.size() && !diagnostics.hasFailed(); ++index)
    {
        const Element& element = *elements[index];
        TimelineBuilder(layout, index, shared, diagnostics).build(element);
        if (const Attribute* next = element.find("next"))
            layout.timelines[index].chainedId = idOfTimeline(*next, ids, diagnostics);
        const Attribute* autoPlay = element.find("autoplay");
        // If several timelines ask for it, the last one wins.
        if (autoPlay && ValueReader("autoplay", autoPlay->value, diagnostics).boolean())
            layout.autoPlayId = layout.timelines[index].id;
    }
}

} // namespace engine

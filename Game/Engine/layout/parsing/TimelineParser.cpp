#include "Engine/layout/parsing/TimelineParser.h"

#include "Engine/layout/parsing/ValueReader.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

constexpr int kMaxFramesInRun = 1000;
// For a run of frames in a timeline that has no other way to tell its length.
constexpr float kDefaultSecondsPerFrame = 0.1f;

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

void findNodes(NodeSpec& node, const std::string& name, std::vector<NodeSpec*>& found)
{
    if (node.id == name || node.memberName == name)
        found.push_back(&node);
    for (NodeSpec& child : node.children)
        findNodes(child, name, found);
}

float indexOfFrame(const FrameName& frame, NodeAnimation& animation)
{
    std::vector<FrameName>& frames = animation.frames;
    auto place = std::find_if(frames.begin(), frames.end(), [&](const FrameName& other) {
        return other.file == frame.file && other.sheet == frame.sheet;
    });
    if (place == frames.end())
        place = frames.insert(place, frame);
    return static_cast<float>(place - frames.begin());
}

void readKeyValue(const ValueReader& reader, AnimatedProperty property, NodeAnimation& animation, Keyframe& key)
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
        key.value[0] = indexOfFrame(reader.frame(), animation);
        break;
    }
}

// "[time:]value [easing]"
Keyframe readKey(const ValueReader& reader, AnimatedProperty property, NodeAnimation& animation)
{
    Keyframe key;
    std::string_view text = reader.text();
    if (const std::size_t colon = text.find(':'); colon != text.npos)
    {
        key.time = reader.part(text.substr(0, colon)).number();
        text = trimmed(text.substr(colon + 1));
    }
    if (const std::size_t space = text.rfind(' '); space != text.npos && findEasing(text.substr(space + 1)))
    {
        key.easing = findEasing(text.substr(space + 1));
        text = trimmed(text.substr(0, space));
    }
    readKeyValue(reader.part(text), property, animation, key);
    return key;
}

std::vector<Keyframe> readKeys(const ValueReader& reader, AnimatedProperty property, NodeAnimation& animation)
{
    std::vector<Keyframe> keys;
    for (const std::string_view text : split(reader.text(), ';'))
        keys.push_back(readKey(reader.part(text), property, animation));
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
    if (close == text.npos)
        return {std::string(text)};

    const int first = reader.part(text.substr(open + 1, dots - open - 1)).integer();
    const int last = reader.part(text.substr(dots + 2, close - dots - 2)).integer();
    const long long count = std::abs(static_cast<long long>(last) - first) + 1;
    if (count > kMaxFramesInRun)
    {
        reader.fail("a short run of frames");
        return {};
    }

    std::vector<std::string> names;
    for (int step = 0; step < count; ++step)
    {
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
    TimelineBuilder(Layout& layout, std::size_t index, Diagnostics& diagnostics)
        : m_layout(layout), m_index(index), m_diagnostics(diagnostics)
    {
    }

    void build(const Element& timeline)
    {
        if (timeline.find("duration"))
            m_givenDuration = std::max(number(timeline, "duration"), 0.0f);

        for (const Element& child : timeline.children)
        {
            if (child.name == "track")
                addTracks(child);
            else if (child.name == "call")
                addCue({number(child, "at"), /*isSound*/ false, child.get("name")});
            else if (child.name == "sound")
                addCue({number(child, "at"), /*isSound*/ true, child.get("file")});
            else
                m_diagnostics.warn("unknown element " + child.name + " in a timeline");
        }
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
        std::vector<Cue>& cues = m_layout.cues[m_index];
        const auto later =
            std::find_if(cues.begin(), cues.end(), [&](const Cue& other) { return other.time > cue.time; });
        cues.insert(later, std::move(cue));
    }

    void addTracks(const Element& element)
    {
        std::vector<NodeSpec*> nodes;
        if (const Attribute* target = element.find("node"))
            findNodes(m_layout.root, target->value, nodes);
        else
            nodes.push_back(&m_layout.root);

        for (NodeSpec* node : nodes)
        {
            for (const Attribute& attribute : element.attributes)
            {
                if (attribute.name != "node")
                    addTrack(attribute, node->animation);
            }
        }
    }

    void addTrack(const Attribute& attribute, NodeAnimation& animation)
    {
        const std::optional<AnimatedProperty> property = findAnimatedProperty(attribute.name);
        if (!property)
            return m_diagnostics.warn("the property " + attribute.name + " cannot be animated");

        const ValueReader reader(attribute.name, attribute.value, m_diagnostics);
        Track track{*property, /*isOffset*/ attribute.name == "move",
                    attribute.name == "frames" ? spreadFrames(reader, animation)
                                               : readKeys(reader, *property, animation)};
        if (track.keys.empty())
            return;

        m_end = std::max(m_end, track.keys.back().time);
        animation.properties.set(static_cast<std::size_t>(*property));
        animation.tracks.resize(m_layout.timelines.size());
        std::vector<Track>& tracks = animation.tracks[m_index];
        std::erase_if(tracks, [&](const Track& earlier) { return earlier.property == *property; });
        tracks.push_back(std::move(track));
    }

    std::vector<Keyframe> spreadFrames(const ValueReader& reader, NodeAnimation& animation)
    {
        const std::vector<std::string> names = expandFrameRun(reader);
        const auto count = static_cast<float>(names.size());
        const float duration = m_givenDuration.value_or(count * kDefaultSecondsPerFrame);
        m_end = std::max(m_end, duration);

        std::vector<Keyframe> keys(names.size());
        for (std::size_t index = 0; index < keys.size(); ++index)
        {
            keys[index].time = duration * static_cast<float>(index) / count;
            keys[index].value[0] = indexOfFrame(reader.part(names[index]).frame(), animation);
        }
        return keys;
    }

    Layout& m_layout;
    std::size_t m_index;
    Diagnostics& m_diagnostics;
    std::optional<float> m_givenDuration;
    // The time of the last key or cue so far.
    float m_end = 0;
};

// A later timeline takes the place of an earlier one of its name.
std::vector<const Element*> withoutReplaced(const std::vector<const Element*>& elements)
{
    std::vector<const Element*> kept;
    for (const Element* element : elements)
    {
        const auto earlier = std::find_if(
            kept.begin(), kept.end(), [&](const Element* other) { return other->get("name") == element->get("name"); });
        if (earlier == kept.end())
            kept.push_back(element);
        else
            *earlier = element;
    }
    return kept;
}

int idOfTimeline(const Attribute& name, const Layout& layout, const Diagnostics& diagnostics)
{
    for (const TimelineInfo& timeline : layout.timelines)
    {
        if (timeline.name == name.value)
            return timeline.id;
    }
    diagnostics.warn("there is no timeline " + name.value);
    return TimelineInfo::kNone;
}

} // namespace

void parseTimelines(const std::vector<const Element*>& allElements, Layout& layout, Diagnostics& diagnostics)
{
    const std::vector<const Element*> elements = withoutReplaced(allElements);
    for (const Element* element : elements)
    {
        const Attribute* id = element->find("id");
        const auto place = static_cast<int>(layout.timelines.size());
        layout.timelines.push_back(
            {id ? ValueReader("id", id->value, diagnostics).integer() : place, element->get("name")});
    }
    layout.cues.resize(elements.size());

    for (std::size_t index = 0; index < elements.size(); ++index)
    {
        const Element& element = *elements[index];
        TimelineBuilder(layout, index, diagnostics).build(element);
        if (const Attribute* next = element.find("next"))
            layout.timelines[index].chainedId = idOfTimeline(*next, layout, diagnostics);
        const Attribute* autoPlay = element.find("autoplay");
        if (autoPlay && ValueReader("autoplay", autoPlay->value, diagnostics).boolean())
            layout.autoPlayId = layout.timelines[index].id;
    }
}

} // namespace engine

/*
 * Runs a layout's timelines by giving each animated node one TrackAction and the root one Sequence
 * that holds the cues and the completion. Starting a timeline stops the actions of the previous
 * run by tag, writes the first values at once and raises the run count. Each cue compares the
 * count it was made with to the current one, so a replaced or stopped run falls silent. When the
 * last step is reached the listener is told, and then the chained timeline starts unless the
 * listener has changed the run.
 */
#include "Engine/layout/TimelinePlayer.h"

#include "Engine/actions/Actions.h"
#include "Engine/actions/CompositeActions.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/layout/AnimatedNode.h"
#include "Engine/nodes/Node.h"

#include <algorithm>
#include <limits>

namespace engine
{
namespace
{

// One function shared by all players. It is never destroyed, so a cue that fires while the program
// shuts down still finds it.
TimelinePlayer::SoundPlayer& soundPlayer()
{
    static auto* player =
        new TimelinePlayer::SoundPlayer([](const std::string& file) { AudioEngine::shared().playEffect(file); });
    return *player;
}

// A nested root is animated by two players, so each takes tags of its own, far below those that the client uses: one
// for its tracks and the next for its cues.
int takeActionTags()
{
    constexpr int kFirstTag = std::numeric_limits<int>::min();
    constexpr unsigned kPairs = 1 << 24;
    static unsigned taken = 0;
    // Successive players get the minimum, the minimum plus 2, plus 4 and so on; the odd offsets
    // are left for cueTag(). After 1 << 24 players the tags start over.
    return kFirstTag + 2 * static_cast<int>(taken++ % kPairs);
}

constexpr int cueTag(int trackTag)
{
    return trackTag + 1;
}

// Plays one timeline on one node: blends from where the node is to the start of the timeline, then follows the tracks.
class TrackAction : public IntervalAction
{
public:
    TrackAction(TimelinePlayer* player, const AnimatedNode& node, const std::vector<Track>& tracks, float tweenSeconds,
                float timelineSeconds)
        : IntervalAction(tweenSeconds), m_player(player), m_node(node), m_tweenSeconds(tweenSeconds)
    {
        for (const Track& track : tracks)
        {
            // Points into the vector passed in, which must therefore outlive the action.
            m_properties[static_cast<std::size_t>(track.property)].track = &track;
            // The action lasts as long as its longest track, cut at the end of the timeline. With
            // a tween of 0.5, last keys at 1 and 3 and a timeline of 2 seconds, it lasts 0.5 + 2 =
            // 2.5. A track must have at least one key.
            setDuration(std::max(getDuration(), tweenSeconds + std::min(track.keys.back().time, timelineSeconds)));
        }
        // Read once, before this action has written anything, so the tween starts from where the
        // previous run left the node.
        forEachProperty([&](AnimatedProperty property, State& state) { state.tweenStart = node.read(property); });
    }

    void update(float progress) override
    {
        // With a duration of 2.5 and a tween of 0.5, progress 0 gives -0.5, 0.2 gives 0, the first
        // moment of the timeline, and 1 gives 2.
        const float time = progress * getDuration() - m_tweenSeconds;
        forEachProperty([&](AnimatedProperty property, State& state) {
            // Only changes are written, so that code can take a property over once its keys are through.
            const Channels value = valueAt(time, property, state);
            // An empty `written` differs from any value, so the first update writes every
            // property.
            if (std::exchange(state.written, value) != value)
                m_node.write(property, value);
        });
    }

private:
    struct State
    {
        // Null when only other timelines animate the property.
        const Track* track = nullptr;
        Channels tweenStart{};
        std::optional<Channels> written;
    };

    template <class Visit>
    void forEachProperty(Visit visit)
    {
        for (std::size_t index = 0; index < m_properties.size(); ++index)
        {
            // Set for a property that some timeline animates, even if this one has no track for
            // it; that is what brings such a property back to its base value.
            if (m_node.getAnimation().properties[index])
                visit(static_cast<AnimatedProperty>(index), m_properties[index]);
        }
    }

    // The time is negative during the tween.
    Channels valueAt(float time, AnimatedProperty property, const State& state) const
    {
        const Channels value =
            state.track ? m_node.valueAt(*state.track, std::max(time, 0.0f)) : m_node.baseValue(property);
        // The weight of the old value falls from 1 to 0: with a tween of 0.5 it is 0.5 at time
        // -0.25. Discrete properties cannot be mixed and take their new value at once. Without a
        // tween the time is never negative, so the division by zero is not reached.
        return time >= 0 || isDiscrete(property) ? value : mix(value, state.tweenStart, -time / m_tweenSeconds);
    }

    // Owns the animated node and the tracks.
    Ref<TimelinePlayer> m_player;
    const AnimatedNode& m_node;
    float m_tweenSeconds;
    std::array<State, kAnimatedPropertyCount> m_properties;
};

// Empty when there is nobody to tell.
std::function<void(Node*)> resolveCue(const Cue& cue, const WeakRef<Object>& owner, TimelineCallbackResolver* resolver)
{
    if (cue.isSound)
    {
        // Holds the cue by reference, which works because each step keeps the player, and so the
        // layout, alive. The sound player is looked up when the cue fires, so a replacement takes
        // effect in a running timeline, and an empty one mutes it.
        return [&cue](Node*) {
            if (soundPlayer())
                soundPlayer()(cue.name);
        };
    }

    TimelineCallbackResolver::Callback callback = resolver ? resolver->resolveTimelineCallback(cue.name) : nullptr;
    if (!callback)
        return {};
    // The owner is not retained, and the callback may refer to it, so it is checked again when the
    // cue fires.
    return [owner, callback = std::move(callback)](Node* root) {
        if (owner)
            callback(root);
    };
}

} // namespace

TimelinePlayer::TimelinePlayer(std::shared_ptr<const Layout> layout, Node* root, std::vector<AnimatedNode> nodes)
    : m_layout(std::move(layout)), m_root(root), m_nodes(std::move(nodes)), m_actionTag(takeActionTags())
{
}

// Defined here because the header only declares AnimatedNode, and destroying the vector needs the
// full type.
TimelinePlayer::~TimelinePlayer() = default;

TimelinePlayer* TimelinePlayer::of(const Node* root)
{
    // The player is kept as the root's user object; a user object of another class gives null
    // through the cast.
    return root ? dynamic_cast<TimelinePlayer*>(root->getUserObject()) : nullptr;
}

void TimelinePlayer::setSoundPlayer(SoundPlayer player)
{
    soundPlayer() = std::move(player);
}

bool TimelinePlayer::run(std::string_view name, float tweenSeconds)
{
    const TimelineInfo* timeline = findTimeline(name);
    if (timeline)
        start(*timeline, tweenSeconds);
    return timeline != nullptr;
}

bool TimelinePlayer::run(int id, float tweenSeconds)
{
    const TimelineInfo* timeline = findTimeline(id);
    if (timeline)
        start(*timeline, tweenSeconds);
    return timeline != nullptr;
}

const std::vector<TimelineInfo>& TimelinePlayer::getTimelines() const
{
    return m_layout->timelines;
}

const TimelineInfo* TimelinePlayer::findTimeline(std::string_view name) const
{
    for (const TimelineInfo& timeline : getTimelines())
    {
        if (timeline.name == name)
            return &timeline;
    }
    return nullptr;
}

const TimelineInfo* TimelinePlayer::findTimeline(int id) const
{
    for (const TimelineInfo& timeline : getTimelines())
    {
        if (timeline.id == id)
            return &timeline;
    }
    return nullptr;
}

int TimelinePlayer::getAutoPlayId() const
{
    return m_layout->autoPlayId;
}

Node* TimelinePlayer::getRootNode() const
{
    return m_root;
}

void TimelinePlayer::setListener(TimelineListener* listener)
{
    // Null for a listener that is not a counted object. Such a listener is neither retained nor
    // watched, and only the raw pointer is kept.
    auto* counted = dynamic_cast<Object*>(listener);
    m_listener = listener;
    m_listenerIsWatched = dynamic_cast<Node*>(listener) != nullptr;
    m_watchedListener = m_listenerIsWatched ? counted : nullptr;
    m_retainedListener = m_listenerIsWatched ? nullptr : counted;
}

TimelineListener* TimelinePlayer::liveListener() const
{
    // Once a watched node has died the raw pointer dangles, so the weak reference decides whether
    // it may be used.
    return m_listenerIsWatched && !m_watchedListener ? nullptr : m_listener;
}

void TimelinePlayer::start(const TimelineInfo& timeline, float tweenSeconds)
{
    if (!m_root)
        return;
    // Stopping the old actions drops the references they hold to this player, which might be the
    // last ones.
    const Ref self(this);
    // The timeline must be an element of getTimelines() and not a copy, as its place there also
    // selects the tracks and the cues.
    const auto index = static_cast<std::size_t>(&timeline - getTimelines().data());
    tweenSeconds = std::max(tweenSeconds, 0.0f);
    m_running = &timeline;
    // Raised before the cues are built, since each of them captures the new count.
    ++m_runCount;

    for (const AnimatedNode& animated : m_nodes)
    {
        Node* node = animated.getNode();
        if (!node)
            continue;
        node->stopActionByTag(m_actionTag);
        const auto action = makeRef<TrackAction>(this, animated, animated.getAnimation().tracks[index], tweenSeconds,
                                                 timeline.duration);
        action->setTag(m_actionTag);
        // Shows the first values without waiting for a frame. For an action of no length this is
        // the only update, as it is not run below.
        action->update(0);
        if (action->getDuration() > 0)
            node->runAction(action);
    }
    // Last, so that the nodes have had their final step by the time the completion is reported.
    startCues(index, tweenSeconds);
}

void TimelinePlayer::startCues(std::size_t timelineIndex, float tweenSeconds)
{
    const auto steps = makeRef<Sequence>();
    const auto addStep = [&](float time, std::function<void(Node*)> callback) {
        // Delays add up in a sequence, so each step waits only for the rest of its time: with a
        // tween of 0.5, cues at 1 and 1.5 get delays of 1.5 and 0.5. A cue listed after a later
        // one gets 0 and fires right behind it.
        steps->append(act::delay(std::max(tweenSeconds + time - steps->getDuration(), 0.0f)));
        // Steps that fall due in one frame all run, so each checks that an earlier one has not ended this run.
        steps->append(act::callWithNode([self = Ref(this), run = m_runCount, callback](Node* root) {
            if (self->isCurrent(run))
                callback(root);
        }));
    };

    const float duration = getTimelines()[timelineIndex].duration;
    auto* resolver = dynamic_cast<TimelineCallbackResolver*>(m_owner.get());
    if (resolver)
        resolver->onTimelineRunStarts();
    for (const Cue& cue : m_layout->cues[timelineIndex])
    {
        if (auto callback = resolveCue(cue, m_owner, resolver))
            addStep(std::min(cue.time, duration), std::move(callback));
    }
    // Added after the cues, whose times are cut to the duration, so a cue at or beyond the end
    // still fires before the completion.
    addStep(duration, [this](Node*) { complete(); });

    steps->setTag(cueTag(m_actionTag));
    m_root->stopActionByTag(steps->getTag());
    m_root->runAction(steps);
}

bool TimelinePlayer::isCurrent(unsigned run) const
{
    // The count tells a replaced run from its successor, which uses the same tag; the search for
    // the tag finds out whether the root's actions were stopped.
    return run == m_runCount && m_root && m_root->getActionByTag(cueTag(m_actionTag));
}

void TimelinePlayer::complete()
{
    // Cleared before the listener is called, so that it sees no running timeline and a run() of
    // its own is not overwritten. Not null here, since the step runs complete() only for the
    // current run.
    const TimelineInfo& finished = *std::exchange(m_running, nullptr);
    const unsigned finishedRun = m_runCount;
    if (TimelineListener* listener = liveListener())
    {
        // The listener may unregister itself during the call, which could release the last
        // reference to it.
        const Ref keepAlive(dynamic_cast<Object*>(listener));
        listener->onTimelineCompleted(finished.name.c_str());
    }
    // If the listener ran another timeline, stopped the root's actions or removed the tree, the
    // chain ends here.
    if (finished.chainedId != TimelineInfo::kNone && isCurrent(finishedRun))
        run(finished.chainedId);
}

} // namespace engine

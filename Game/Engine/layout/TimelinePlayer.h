// Plays the timelines of one layout, one at a time, as actions on its nodes: they run at the speed of each node's
// action manager, and stopping the root's actions silences the callbacks, the sounds and the completion.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/base/WeakRef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AnimatedNode;
class Node;
struct Layout;

struct TimelineInfo
{
    static constexpr int kNone = -1;

    int id = 0;
    std::string name;
    float duration = 0;
    // The timeline that follows this one; its own id makes it loop.
    int chainedId = kNone;
};

class TimelineListener
{
public:
    virtual ~TimelineListener() = default;

    // Called for every timeline of a chain, never from inside run(). It may remove the tree.
    virtual void onTimelineCompleted(const char* name) = 0;
};

// Implemented by the owner of a layout. Asked about each callback of a timeline whenever that is run, so that a new
// owner or a new run may answer differently.
class TimelineCallbackResolver
{
public:
    using Callback = std::function<void(Node* root)>;

    virtual ~TimelineCallbackResolver() = default;

    // Once at every run of a timeline, before its callbacks are resolved.
    virtual void onTimelineRunStarts() {}
    // An empty result is skipped.
    virtual Callback resolveTimelineCallback(const std::string& name) = 0;
};

class TimelinePlayer : public Object
{
public:
    using SoundPlayer = std::function<void(const std::string& file)>;

    TimelinePlayer(std::shared_ptr<const Layout> layout, Node* root, std::vector<AnimatedNode> nodes);
    ~TimelinePlayer() override;

    // The player of a layout's root; null for any other node.
    static TimelinePlayer* of(const Node* root);
    // Replaces the default, which plays the file as an effect.
    static void setSoundPlayer(SoundPlayer player);

    // Ends the running timeline, and takes `tweenSeconds` to blend into the start of the new one. Properties that only
    // other timelines animate return to the layout's values. An unknown timeline changes nothing and gives false.
    bool run(std::string_view name, float tweenSeconds = 0);
    bool run(int id, float tweenSeconds = 0);

    // In the order of the file. These, and all the names handed out here, stay valid for as long as the player lives.
    const std::vector<TimelineInfo>& getTimelines() const;
    const TimelineInfo* findTimeline(std::string_view name) const;
    const TimelineInfo* findTimeline(int id) const;
    int getAutoPlayId() const;
    // Null when none is running.
    const char* getRunningName() const { return m_running ? m_running->name.c_str() : nullptr; }

    // A listener that is a counted object is retained, unless it is a node: nodes tend to own the tree they listen
    // to, so those are only watched. Any other must outlive its registration.
    void setListener(TimelineListener* listener);
    // Not retained.
    void setOwner(Object* owner) { m_owner = owner; }
    Object* getOwner() const { return m_owner; }
    // Null once the tree has died.
    Node* getRootNode() const;

private:
    void start(const TimelineInfo& timeline, float tweenSeconds);
    void startCues(std::size_t timelineIndex, float tweenSeconds);
    // Whether that run has been neither replaced nor stopped.
    bool isCurrent(unsigned run) const;
    void complete();
    TimelineListener* liveListener() const;

    std::shared_ptr<const Layout> m_layout;
    WeakRef<Node> m_root;
    std::vector<AnimatedNode> m_nodes;
    WeakRef<Object> m_owner;
    TimelineListener* m_listener = nullptr;
    Ref<Object> m_retainedListener;
    WeakRef<Object> m_watchedListener;
    bool m_listenerIsWatched = false;
    const TimelineInfo* m_running = nullptr;
    // Counts the runs, so that a cue can tell that its run has been replaced.
    unsigned m_runCount = 0;
    // Marks the actions of this player among the others on a node.
    int m_actionTag;
};

} // namespace engine

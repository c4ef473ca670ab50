// Builds node trees from layout files (docs/layout-format.md). A file is parsed once, so reading it again is cheap.
// A reader is a short-lived local.
#pragma once

#include "Engine/layout/NodeLoader.h"

#include <string>
#include <vector>

namespace engine
{

class LayoutValue;
class TimelinePlayer;

// Gets the named nodes and the custom properties, those of nested layouts included. The answers change nothing.
class MemberAssigner
{
public:
    virtual ~MemberAssigner() = default;

    // `owner` is that of the read, and may be null. A node is assigned before its children.
    virtual bool assignMember(Object* owner, const std::string& name, Node* node) = 0;
    virtual bool assignCustomProperty(Node* /*node*/, const std::string& /*name*/, LayoutValue* /*value*/)
    {
        return false;
    }
};

// Told of every node once its children are in place, and before any timeline starts.
class NodeLoadedListener
{
public:
    virtual ~NodeLoadedListener() = default;

    virtual void onNodeLoaded(Node* node) = 0;
};

class LayoutReader
{
public:
    explicit LayoutReader(const NodeLoaderLibrary& library = NodeLoaderLibrary::standard(),
                          MemberAssigner* assigner = nullptr, NodeLoadedListener* listener = nullptr);
    ~LayoutReader();

    // The autoreleased root with its auto-play timeline started, or null when the file cannot be read. The owner
    // resolves the timelines' callbacks if it is a TimelineCallbackResolver.
    Node* read(const std::string& path, Object* owner = nullptr);

    // Of the last read. Every root, nested ones too, keeps its player as its user object.
    TimelinePlayer* getTimelinePlayer() const;
    MemberAssigner* getAssigner() const { return m_assigner; }

    // Layout points per design point.
    static constexpr float getResolutionScale() { return 1; }

private:
    class Instantiation;
    class Layouts;

    const NodeLoaderLibrary& m_library;
    MemberAssigner* m_assigner;
    NodeLoadedListener* m_listener;
    Object* m_owner = nullptr;
    // The files being read, outermost first.
    std::vector<std::string> m_openFiles;
    // Those of the read under way.
    Layouts* m_layouts = nullptr;
    // Of all the layouts of the last read, outermost last.
    std::vector<Ref<TimelinePlayer>> m_players;
};

} // namespace engine

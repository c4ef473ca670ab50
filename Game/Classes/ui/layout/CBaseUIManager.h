// The base of everything that is built from a layout: dialogs, list cells, pop-ups. It keeps the layout's root, its
// timelines and its members, and has the derived class bind them after each read.
#pragma once

#include "Engine/layout/LayoutReader.h"
#include "ui/layout/CCBSelectorResolverProxy.h"
#include "ui/layout/UIMembers.h"

class CBaseUIManager : public engine::MemberAssigner
{
public:
    CBaseUIManager() = default;
    ~CBaseUIManager() override;
    CBaseUIManager(const CBaseUIManager&) = delete;
    CBaseUIManager& operator=(const CBaseUIManager&) = delete;

    // Drops the layout that there was, reads this one and calls bindController. Null when it cannot be read.
    virtual engine::Node* createFromCCBI(const char* path, engine::NodeLoadedListener* listener = nullptr);
    // Takes the tree out of the scene, and forgets its members and button bindings.
    void removeRootNode();
    engine::Node* getRootNode() const { return m_rootNode; }

    // These can be used at any time: without a layout they find nothing.
    UIMembers& members() { return m_members; }
    const UIMembers& members() const { return m_members; }
    Widget member(std::string_view name) const { return m_members[name]; }

    engine::TimelinePlayer* getTimelinePlayer() const { return m_timelinePlayer; }
    // Without a listener, the player keeps the one it has.
    void playUIAnimation(const char* name, engine::TimelineListener* listener = nullptr);
    // For the timelines' callbacks of that name, in this layout and all later ones.
    void bindCCBEventCallback(const SSString& name, const CCBSelectorResolverProxy::Function& function);
    CCBSelectorResolverProxy& getCallbackResolver() { return m_resolver; }

    // Of two nodes with one name, the later is the member.
    bool assignMember(engine::Object* owner, const std::string& name, engine::Node* node) override;

protected:
    virtual void bindController(UIMembers& /*members*/) {}
    // Called just before the tree goes.
    virtual void onRootNodeRemoved() {}

private:
    engine::Ref<engine::Node> m_rootNode;
    engine::Ref<engine::TimelinePlayer> m_timelinePlayer;
    UIMembers m_members;
    CCBSelectorResolverProxy m_resolver;
};

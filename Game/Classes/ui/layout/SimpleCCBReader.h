// Reads a layout that needs no CBaseUIManager of its own: an effect, a model, a background. It is usually a local; the
// tree and its button bindings outlive it.
#pragma once

#include "Engine/layout/LayoutReader.h"
#include "Engine/layout/LayoutValue.h"
#include "ui/layout/CUIExtensionLibrary.h"
#include "ui/layout/UIMembers.h"

class SimpleCCBReader : public engine::MemberAssigner
{
public:
    using MemberCallback = std::function<bool(engine::Object* owner, const std::string& name, engine::Node* node)>;
    using BindFunction = std::function<void(UIMembers& members)>;
    using Properties = std::map<std::string, engine::Ref<engine::LayoutValue>>;

    // Both give the autoreleased root, or null. The player that they store is kept alive by the root.
    // Named nodes go to the callback or, without one, into members().
    engine::Node* ReadCCBI(const engine::NodeLoaderLibrary* library, const std::string& path,
                           const MemberCallback& onMember = nullptr, engine::TimelinePlayer** player = nullptr);
    // Calls `bind` after a successful read.
    engine::Node* ReadCCBI2(const engine::NodeLoaderLibrary* library, const std::string& path, const BindFunction& bind,
                            engine::TimelinePlayer** player = nullptr);

    // Of the last read. The first node or value of a name stays.
    UIMembers& members() { return m_members; }
    engine::LayoutValue* getProperty(const std::string& name) const;
    Properties moveProperties() { return std::exchange(m_properties, {}); }

    void setNodeLoaderListener(engine::NodeLoadedListener* listener) { m_listener = listener; }
    void clear();

    bool assignMember(engine::Object* owner, const std::string& name, engine::Node* node) override;
    bool assignCustomProperty(engine::Node* node, const std::string& name, engine::LayoutValue* value) override;

private:
    MemberCallback m_onMember;
    // Its bindings go straight to the control: one that registers itself with the dispatcher, as a button of the
    // engine's does, still works where no layer routes touches to it.
    UIMembers m_members{SimpleButtonListener::OwnTouch::Kept};
    Properties m_properties;
    engine::NodeLoadedListener* m_listener = nullptr;
};

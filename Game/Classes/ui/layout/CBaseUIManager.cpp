/*
 * Reads a layout into a node tree and keeps the tree, its timelines and its named nodes together
 * until the next read, removeRootNode or the destructor. While the reader works, it hands over
 * named nodes through assignMember; bindController runs after that, so it sees the finished set
 * and the timeline player.
 */
#include "ui/layout/CBaseUIManager.h"

#include "core/Log.h"
#include "ui/layout/CUIExtensionLibrary.h"

#include <string>
#include <unordered_set>

CBaseUIManager::~CBaseUIManager()
{
    // In a destructor this reaches the empty onRootNodeRemoved of this class, as the derived part
    // is already gone. A derived class that needs its own hook must call removeRootNode in its own
    // destructor.
    removeRootNode();
}

engine::Node* CBaseUIManager::createFromCCBI(const char* path, engine::NodeLoadedListener* listener)
{
    if (!path)
        return nullptr;
    removeRootNode();
    m_members.reset(path);
    m_resolver.clear();

    engine::LayoutReader reader(*CUIExtensionLibrary::sharedLibrary(), this, listener);
    m_rootNode = reader.read(path, &m_resolver);
    if (!m_rootNode)
    {
        // A list asks again for each row at each reload; the file does not mend meanwhile.
        static auto& named = *new std::unordered_set<std::string>;
        // The set is shared by all managers, and insert gives true only for a new path: ten failed
        // reads of one path log one line.
        if (named.insert(path).second)
            LOG_ERROR("Load CCBI %s failed.", path);
        m_members.reset();
        return nullptr;
    }
    m_timelinePlayer = reader.getTimelinePlayer();
    bindController(m_members);
    return m_rootNode;
}

void CBaseUIManager::removeRootNode()
{
    // The local reference keeps the tree alive while the hook runs, even if the hook replaces
    // m_rootNode.
    if (const engine::Ref<engine::Node> root = m_rootNode)
    {
        onRootNodeRemoved();
        if (m_rootNode != root)
            return; // The hook has read a new layout, and has dropped this one in doing so.
        root->removeFromParent();
        root->cleanup();
    }
    // Unbinding comes before m_rootNode is released, while the controls can still be reached
    // through their weak references.
    m_members.unbindAll();
    m_members.reset();
    m_timelinePlayer.reset();
    m_rootNode.reset();
}

void CBaseUIManager::playUIAnimation(const char* name, engine::TimelineListener* listener)
{
    if (!name || !m_timelinePlayer)
        return;
    m_timelinePlayer->run(name);
    if (listener)
        m_timelinePlayer->setListener(listener);
}

void CBaseUIManager::bindCCBEventCallback(const SSString& name, const CCBSelectorResolverProxy::Function& function)
{
    m_resolver.registerFunc(name, function);
}

bool CBaseUIManager::assignMember(engine::Object*, const std::string& name, engine::Node* node)
{
    if (!name.empty())
        m_members.assign(name, node);
    return true;
}

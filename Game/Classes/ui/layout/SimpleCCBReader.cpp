/*
 * Reads a layout in one call and collects what it names: nodes go to the callback or into
 * m_members, custom properties into m_properties. ReadCCBI2 reads without a callback and then
 * passes the members to the bind function. Each read starts by clearing the last one's results, so
 * take the properties before reading again.
 */
#include "ui/layout/SimpleCCBReader.h"

using engine::Node;

Node* SimpleCCBReader::ReadCCBI(const engine::NodeLoaderLibrary* library, const std::string& path,
                                const MemberCallback& onMember, engine::TimelinePlayer** player)
{
    clear();
    if (!library)
        return nullptr;
    m_onMember = onMember;
    m_members.reset(path);

    engine::LayoutReader reader(*library, this, m_listener);
    Node* root = reader.read(path);
    // A failed read drops whatever it had collected, and leaves *player unwritten, so the caller
    // should set it to null beforehand.
    if (!root)
        clear();
    else if (player)
        *player = reader.getTimelinePlayer();
    return root;
}

Node* SimpleCCBReader::ReadCCBI2(const engine::NodeLoaderLibrary* library, const std::string& path,
                                 const BindFunction& bind, engine::TimelinePlayer** player)
{
    Node* root = ReadCCBI(library, path, nullptr, player);
    if (root && bind)
        bind(m_members);
    return root;
}

engine::LayoutValue* SimpleCCBReader::getProperty(const std::string& name) const
{
    const auto found = m_properties.find(name);
    return found != m_properties.end() ? found->second.get() : nullptr;
}

void SimpleCCBReader::clear()
{
    m_members.reset();
    m_properties.clear();
}

bool SimpleCCBReader::assignMember(engine::Object* owner, const std::string& name, Node* node)
{
    if (m_onMember)
        return m_onMember(owner, name, node);
    // A quiet probe, as a name not yet taken is the normal case here and find would record it as
    // missing.
    if (!m_members.probe(name))
        m_members.assign(name, node);
    return false;
}

bool SimpleCCBReader::assignCustomProperty(Node*, const std::string& name, engine::LayoutValue* value)
{
    return m_properties.try_emplace(name, value).second;
}

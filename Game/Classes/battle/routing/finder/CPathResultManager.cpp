/*
 * Lends out path buffers by grid size and ring length, counting the users of each ring. A link
 * must be created before paths are written or read, and its buffers go with the last user, so
 * pointers to them must not be kept beyond that.
 */
#include "battle/routing/finder/CPathResultManager.h"

CPathResultManager* CPathResultManager::getInstance()
{
    static auto* const instance = new CPathResultManager;
    return instance;
}

bool CPathResultManager::createResultLink(const Key& key)
{
    if (key.width < 1 || key.height < 1 || key.count < 1)
        return false;
    Link& link = m_links[key];
    ++link.users;
    link.buffers.resize(key.count);
    for (std::vector<CellPos>& buffer : link.buffers)
        buffer.reserve(key.width * key.height);
    return true;
}

void CPathResultManager::deleteResultLink(const Key& key)
{
    const auto found = m_links.find(key);
    if (found != m_links.end() && --found->second.users == 0)
        m_links.erase(found);
}

std::vector<CellPos>* CPathResultManager::getWriteResultSet(const Key& key)
{
    const auto found = m_links.find(key);
    if (found == m_links.end())
        return nullptr;
    Link& link = found->second;
    // Steps on before writing, so a ring of 3 is filled in the order 1, 2, 0. Until the first
    // write, readers get buffer 0, which is empty.
    link.current = (link.current + 1) % link.buffers.size();
    link.buffers[link.current].clear();
    return &link.buffers[link.current];
}

const std::vector<CellPos>* CPathResultManager::getReadResultSet(const Key& key) const
{
    const auto found = m_links.find(key);
    return found == m_links.end() ? nullptr : &found->second.buffers[found->second.current];
}

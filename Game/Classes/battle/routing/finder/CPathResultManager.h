// A process-wide pool of path buffers, so that finders on grids of one size can share them. A link is a ring of
// `count` buffers: a path stays readable until that many later ones have been written.
#pragma once

#include "core/CellPos.h"

#include <compare>
#include <cstddef>
#include <map>
#include <vector>

class CPathResultManager
{
public:
    struct Key
    {
        int width = 0;
        int height = 0;
        int count = 0;

        auto operator<=>(const Key&) const = default;
    };

    static CPathResultManager* getInstance();

    // A link lives until it has been deleted as often as it was created. False for an empty grid or ring.
    bool createResultLink(const Key& key);
    void deleteResultLink(const Key& key);
    bool checkResultLink(const Key& key) const { return m_links.contains(key); }

    // The next buffer of the ring, emptied; null without the link.
    std::vector<CellPos>* getWriteResultSet(const Key& key);
    // The buffer written last; null without the link.
    const std::vector<CellPos>* getReadResultSet(const Key& key) const;

private:
    struct Link
    {
        std::vector<std::vector<CellPos>> buffers;
        size_t current = 0;
        int users = 0;
    };

    std::map<Key, Link> m_links;
};

// Owns the records of the node list (xml/node/NodeList.xml) and makes scene nodes from them. An entry's node file is
// read when its first node is made.
#pragma once

#include "core/OncePerKey.h"
#include "scene/nodes/NodeInfo.h"

#include <cstdint>

class INode;

class NodeManager
{
public:
    static NodeManager* GetInstance();
    // Destroys the manager with all its records, so no node may be left.
    static void Clear();

    // An autoreleased node of that level, or else of the nearest lower one. Null when there is none.
    INode* GetNode(int id, int level);
    // Both give the node another record, and are false when that leaves it unchanged.
    bool UpdateNodeLevel(INode* node, int level);
    bool UpdateNodeId(INode* node, int id);

    // The file that holds a picture which a node file names.
    static std::string GetFileName(const std::string& name) { return name + ".pvr.ccz"; }

    // The scale that every node starts at, and its inverse, which turns file units into a node's own.
    float GetScaleBase() const { return m_scaleBase; }
    float GetScaleFactor() const { return 1 / m_scaleBase; }

private:
    // The id, and the level counted from 1.
    using Key = std::pair<int, int>;

    NodeManager();

    // Far above the game's node files, and holding what the records read from them take.
    static constexpr std::uintmax_t kMostNodeFileBytes = std::uintmax_t{64} << 20;

    bool _load(const Key& key, NodeInfo& info);
    static std::uintmax_t _fileBytes(const NodeInfo& info);
    bool _fitsTheBudget(const Key& key, const NodeInfo& info);
    void _addParts(INode& composite, const Key& key);

    static inline NodeManager* m_pInstance = nullptr;

    float m_scaleBase = 1;
    std::map<Key, NodeInfo> m_records;
    std::map<Key, MixNodePart> m_mixParts;
    // The composites being put together, outermost first.
    std::vector<Key> m_assembling;
    std::uintmax_t m_bytesRead = 0;
    OncePerKey<Key> m_namedFaults;
};

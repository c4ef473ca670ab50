/*
 * Turns an id and a level into a scene node in two stages: the constructor indexes the list, and
 * GetNode has NodeFileReader fill an entry's record when it is first needed. For a composite,
 * GetNode and _addParts call each other, with m_assembling as the shared stack that stops cycles.
 * Nodes keep pointers to the records in m_records, so entries must not be removed while nodes
 * live. The two update methods build a throwaway node through GetNode just to find the record to
 * hand over.
 */
#include "scene/nodes/NodeManager.h"

#include "Engine/io/Files.h"
#include "core/Log.h"
#include "data/TableReader.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeFileReader.h"
#include "scene/nodes/NodeKinds.h"

#include <algorithm>
#include <filesystem>

namespace
{

// Types arrive as plain integers, so 24 or -1 can get here and is refused. GetNode asks only after
// _load, because a state file may change the type.
bool makesNode(eNodeType type)
{
    return type >= eNodeType::Action && type <= eNodeType::Trajectory && type != eNodeType::None;
}

bool isComposite(eNodeType type)
{
    return type == eNodeType::Mix || type == eNodeType::MovingMix;
}

// Empty where the kind chooses its own.
std::optional<int> moveTypeOf(const NodeInfo& info)
{
    constexpr int kMovingKindsMoveType = 3;

    switch (info.type)
    {
    case eNodeType::Explode:
    case eNodeType::Effect:
    case eNodeType::EffectWithStates:
    case eNodeType::ParticleWithSettings:
    case eNodeType::SimpleParticle:
        return info.moveType;
    case eNodeType::MovingMix:
    case eNodeType::MovingAction:
        return kMovingKindsMoveType;
    default:
        return std::nullopt;
    }
}

// The effect file names a state file, whose type and offsets do not count.
bool readEffectWithStates(NodeFileReader& reader, NodeInfo& info)
{
    if (!reader.InitNodeStatus_Effect())
        return false;
    // InitNodeStatus_Data zeroes the offsets on success, so the earlier ones are kept here and put
    // back.
    const NodeOffset offset{info.offsetX, info.offsetY};
    const bool read = reader.InitNodeStatus_Data();
    info.offsetX = offset.x;
    info.offsetY = offset.y;
    info.type = eNodeType::EffectWithStates;
    return read;
}

bool readNodeFile(NodeInfo& info, float scaleFactor, MixNodePart& parts)
{
    NodeFileReader reader(info, scaleFactor);
    switch (info.type)
    {
    case eNodeType::Action:
    case eNodeType::Stretching:
    case eNodeType::Direction:
    case eNodeType::Revolve:
    case eNodeType::MovingAction:
    case eNodeType::Movable:
        return reader.InitNodeStatus();
    case eNodeType::Static:
        return reader.InitNodeStatus_StaticNode();
    case eNodeType::Mix:
    case eNodeType::MovingMix:
        return reader.InitMixNode(parts);
    case eNodeType::Role:
        return reader.InitNodeStatus_Role();
    case eNodeType::Flyer:
        return reader.InitNodeStatus_Flyer();
    case eNodeType::Data:
        return reader.InitNodeStatus_Data();
    case eNodeType::Chimney:
        return reader.InitNodeStatus_Chimney();
    case eNodeType::Explode:
        return reader.InitNodeStatus_Explode();
    case eNodeType::Fountain:
        return reader.InitNodeStatus_Fountain();
    case eNodeType::Line:
        return reader.InitNodeStatus_Line();
    case eNodeType::Comet:
    case eNodeType::Trajectory:
        return reader.InitNodeStatus_Comet();
    case eNodeType::Effect:
        return reader.InitNodeStatus_Effect();
    case eNodeType::EffectWithStates:
        return readEffectWithStates(reader, info);
    case eNodeType::ParticleWithSettings:
        return reader.InitParticlNode();
    case eNodeType::SimpleParticle:
        return reader.InitNodeStatus_SimpleParticle();
    case eNodeType::Particle:
    case eNodeType::None:
        return true;
    }
    // Reached by a number outside the enum; the entry then counts as failed.
    return false;
}

} // namespace

NodeManager* NodeManager::GetInstance()
{
    if (!m_pInstance)
        m_pInstance = new NodeManager;
    return m_pInstance;
}

void NodeManager::Clear()
{
    delete std::exchange(m_pInstance, nullptr);
}

NodeManager::NodeManager()
{
    const TableFile list("xml/node/NodeList.xml");
    // A list without a scale base (or with 0) keeps 1, where 0 would divide every file unit by zero.
    if (const float scaleBase = list.root().single("NodeScaleBase"); scaleBase != 0)
        m_scaleBase = scaleBase;

    for (const TableRow& group : list.root().children())
    {
        for (const TableRow& entry : group.children())
        {
            NodeInfo info;
            info.id = group.integer("Id");
            info.ruins = entry.integer("Ruins");
            info.type = static_cast<eNodeType>(entry.integer("Type"));
            info.scale = entry.single("scale");
            info.fileName = entry.text("FileName");
            // The outer element gives the id and the inner one the level: group 7 with entries 1
            // and 3 makes the keys {7, 1} and {7, 3}. Of a repeated pair the last entry stays.
            m_records[{info.id, entry.integer("Id")}] = info;
        }
    }
}

INode* NodeManager::GetNode(int id, int level)
{
    // The key before this one is the last not above {id, level}. If id 7 has levels 1 and 3, level
    // 2 finds {7, 1} and level 5 finds {7, 3}. An id without a level that low lands on a smaller
    // id, which the check of key.first turns down.
    const auto above = m_records.upper_bound({id, std::max(level, 1)});
    if (above == m_records.begin())
        return nullptr;
    auto& [key, info] = *std::prev(above);
    // A composite that is a part of itself would never be finished.
    if (key.first != id || std::ranges::count(m_assembling, key) > 0 || !_load(key, info) || !makesNode(info.type))
        return nullptr;

    INode* node = createNodeOfType(info.type);
    if (!node)
        return nullptr;
    // After the parts, which may give a composite theirs: a moving composite moves as such whatever its parts are.
    if (isComposite(info.type))
        _addParts(*node, key);
    if (const std::optional<int> moveType = moveTypeOf(info))
        node->moveType = static_cast<std::uint8_t>(*moveType);
    node->SetNode(&info);
    if (info.scale != 0)
        node->setScale(node->getScale() * info.scale);
    return node;
}

// Success is final, while a failed read is tried again for the next node. ParticleWithSettings
// passes even when the budget refuses its file.
bool NodeManager::_load(const Key& key, NodeInfo& info)
{
    if (!info.loaded && _fitsTheBudget(key, info))
    {
        info.loaded = readNodeFile(info, GetScaleFactor(), m_mixParts[key]);
        if (info.loaded)
            m_bytesRead += _fileBytes(info);
        // Each node made asks again: named once.
        else if (info.type != eNodeType::ParticleWithSettings && m_namedFaults.first(key))
            LOG_ERROR("node %d at level %d: its file \"%s\" is missing, cut short or not well formed", key.first,
                      key.second, info.fileName.c_str());
    }
    // A particle does without its settings, and looks for them again with its next node.
    return info.loaded || info.type == eNodeType::ParticleWithSettings;
}

std::uintmax_t NodeManager::_fileBytes(const NodeInfo& info)
{
    if (info.fileName.empty())
        return 0;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(engine::Files::fullPath("xml/node/" + info.fileName), error);
    // On an error file_size gives the largest uintmax_t, which would wrap the sum in
    // _fitsTheBudget. With 0 a missing file gets through to the reader, whose failure _load
    // handles.
    return error ? 0 : size;
}

// The records read stay for as long as the list does, and nodes point into them: the files read are weighed before
// each is read, and one past the budget of them all is not read, named once, and makes no node.
bool NodeManager::_fitsTheBudget(const Key& key, const NodeInfo& info)
{
    const std::uintmax_t bytes = _fileBytes(info);
    // Judged file by file: after 60 MB, one of 5 MB is refused, yet a later one of 3 MB still
    // fits.
    if (m_bytesRead + bytes <= kMostNodeFileBytes)
        return true;
    if (m_namedFaults.first(key))
        LOG_ERROR("node %d at level %d: its file \"%s\" is not read: its %ju MB with the %ju MB of the node files "
                  "read pass the %ju MB that they may take together",
                  key.first, key.second, info.fileName.c_str(), bytes >> 20, m_bytesRead >> 20,
                  kMostNodeFileBytes >> 20);
    return false;
}

void NodeManager::_addParts(INode& composite, const Key& key)
{
    m_assembling.push_back(key);
    // GetNode may add other keys to m_mixParts during this loop; std::map keeps the list being
    // walked in place.
    for (const MixNodePartInfo& place : m_mixParts[key])
    {
        INode* part = GetNode(place.nodeId, 1);
        if (!part)
            continue;
        // The composite's own scale applies to its children too, so the base is divided out here.
        // With a base of 0.5, a part goes from 0.5 to 1 and an x of 10 becomes 20; inside the
        // composite they show as 0.5 and 10.
        part->setScale(part->getScale() * GetScaleFactor());
        part->setPosition(engine::Point(place.x, place.y) * GetScaleFactor());
        composite.addChild(part);
    }
    m_assembling.pop_back();
}

bool NodeManager::UpdateNodeLevel(INode* node, int level)
{
    const NodeInfo* current = node ? node->GetNodeInfo() : nullptr;
    const INode* probe = current ? GetNode(current->id, level) : nullptr;
    // Nearest-lower lookup can return the record the node already has: with levels 1 and 3, going
    // from 1 to 2 changes nothing.
    if (!probe || probe->GetNodeInfo() == current)
        return false;
    node->SetNode(probe->GetNodeInfo());
    // Replaces whatever scale the node had, including one set by a caller; UpdateNodeId leaves the
    // scale alone.
    node->setScale(probe->getScale());
    return true;
}

bool NodeManager::UpdateNodeId(INode* node, int id)
{
    const INode* probe = node ? GetNode(id, 1) : nullptr;
    if (probe)
        node->SetNode(probe->GetNodeInfo());
    return probe != nullptr;
}

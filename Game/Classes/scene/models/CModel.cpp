/*
 * Keeps a model's nodes in step with its cell, face and scene. readLayout() fills the named
 * members and the timeline, and addRootNodeToMyScene() then hangs the root on the model layer and
 * a separate info node on the info layer. As the two have different parents, each move sets the
 * root first and carries the info node after it. Moves and changes of face end in ReorderCover(),
 * which turns the model's height into its drawing order. The named members are weak references,
 * while the root and the info node are owned here until clear().
 */
#include "scene/models/CModel.h"

#include "Engine/graphics/Texture.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "core/Log.h"
#include "core/Saturate.h"
#include "scene/SceneManager.h"
#include "scene/loaders/CIgnoreScaleNode.h"
#include "scene/loaders/CNodeLoaderLibraryForModel.h"
#include "scene/loaders/CNodeLoaderListenerForModel.h"
#include "scene/map/NormalMap.h"
#include "scene/models/ModelHelpers.h"
#include "ui/UIHelpers.h"
#include "ui/layout/SimpleCCBReader.h"

#include <utility>

using engine::Node;
using engine::Point;

namespace
{

// A node that the map has already dropped has no parent to stop its actions.
void discard(engine::Ref<Node>& node)
{
    if (!node)
        return;
    // Removal does nothing for a node without a parent, so the cleanup is left out of it and done
    // once, for both cases, by the next call.
    node->removeFromParentAndCleanup(false);
    node->cleanup();
    node.reset();
}

} // namespace

CModel::~CModel()
{
    // Named in full because the derived parts are already gone here, so no override could run.
    CModel::clear();
}

void CModel::init(const char* modelFile, eSceneType scene, eModelFlag flags)
{
    // A std::string must not be built from a null pointer, so null becomes an empty name.
    m_modelFile = modelFile ? modelFile : "";
    m_scene = scene;
    m_flags = flags;
}

void CModel::clear()
{
    // Effects go first, while the nodes that hold them still exist, and their callbacks into this
    // model are cut with them.
    _dropEffects();
    m_timeline.reset();
    discard(m_root);
    discard(m_infoNode);
    m_faceName.clear();
    m_faceDirection = kNoDirection;
    m_members.clear();
    for (auto* part : {&m_infoAnchor, &m_hit, &m_buff, &m_fire, &m_body, &m_shadow, &m_cover})
        part->reset();
}

// The reader hands over each named node through SetMember() as it goes, so getMember() works once
// ReadCCBI() returns. The caller must keep the root in a strong reference, or it and the weak
// members die with the autorelease pool.
Node* CModel::readLayout()
{
    SimpleCCBReader reader;
    if (static_cast<int>(m_flags) & static_cast<int>(eModelFlag::FollowBattleSpeed))
        reader.setNodeLoaderListener(CNodeLoaderListenerForModel::singleton());

    const auto keepMember = [this](engine::Object*, const std::string& name, Node* node) {
        return SetMember(name, node);
    };
    Node* root = reader.ReadCCBI(CNodeLoaderLibraryForModel::sharedLoaderLibrary(), m_modelFile, keepMember);
    if (!root)
        return nullptr;

    m_timeline = engine::TimelinePlayer::of(root);
    m_body = getMember("body");
    m_shadow = getMember("shadow");
    m_cover = getMember("cover");
    bindToBatch(m_shadow, eMapContentLevel::FocusCircle);
    return root;
}

bool CModel::SetMember(const std::string& name, Node* node)
{
    if (!node)
        return false;
    // Stored under any name, even when the result is false: "body" gives false, yet
    // getMember("body") finds it. A second node of the same name replaces the first.
    m_members[name] = node;

    if (name == "info")
        m_infoAnchor = node;
    else if (name == "hit")
        m_hit = node;
    else if (name == "buff")
        m_buff = node;
    else if (name == "fire")
        m_fire = node;
    else
        return false;
    return true;
}

Node* CModel::getMember(const std::string& name) const
{
    const auto found = m_members.find(name);
    return found != m_members.end() ? found->second.get() : nullptr;
}

// "info" means the node on the info layer, not the layout's own anchor. Other names give null even
// if the layout has them, so that playEffect() falls back on its effect type.
Node* CModel::tryGetNode(const std::string& name)
{
    if (name == "info")
        return m_infoNode;
    return name == "hit" || name == "buff" || name == "fire" ? getMember(name) : nullptr;
}

void CModel::setNodeVisible(const char* member, bool visible)
{
    if (member)
        safeVisible(getMember(member), visible);
}

void CModel::setVisible(bool visible)
{
    safeVisible(m_root, visible);
    safeVisible(m_shadow, visible);
}

bool CModel::isVisible()
{
    return m_root && m_root->isVisible();
}

void CModel::changeFace(const std::string& face, int direction)
{
    m_faceName = face;
    if (direction != kKeepDirection)
        m_faceDirection = direction;
    // Animation first, then order: the new face may move the nodes that the height is taken from.
    applyModelInfo();
    ReorderCover();
}

void CModel::changeFace(int direction)
{
    // The exchange stores the new direction and yields the old one. Going from 2 to 2 leaves the
    // running animation alone; going from 2 to 3 applies the new one.
    if (std::exchange(m_faceDirection, direction) == direction)
        return;
    applyModelInfo();
    ReorderCover();
}

BaseScene* CModel::GetMyScene() const
{
    return getMap() ? SceneManager::GetInstance()->GetSpecifyScene(m_scene) : nullptr;
}

NormalMap* CModel::getMap() const
{
    return SceneManager::GetInstance()->GetSpecifyMap(m_scene);
}

Node* CModel::getLayer(eMapContentLevel level) const
{
    const NormalMap* map = getMap();
    return map ? map->GetContainer(level) : nullptr;
}

Point CModel::cellToMap(float x, float y) const
{
    const NormalMap* map = getMap();
    return map ? map->GetMapPositionByCell(0, x, y, false) : Point();
}

void CModel::addRootNodeToMyScene()
{
    if (!m_infoNode)
    {
        m_infoNode = CIgnoreScaleNode::create();
        if (m_infoAnchor)
        {
            m_infoNode->setPosition(m_infoAnchor->getPosition());
            m_infoNode->setContentSize(m_infoAnchor->getContentSize());
            m_infoNode->setRotation(m_infoAnchor->getRotation());
            m_infoNode->setAnchorPoint(m_infoAnchor->getAnchorPoint());
        }
        m_infoNode->setScale(kInfoScale);
        // Without a layer the info node stays parentless, which SetLayerPosition() checks for
        // before moving it.
        if (Node* layer = getLayer(eMapContentLevel::Info))
            layer->addChild(m_infoNode, static_cast<int>(-getZOrder()));
    }
    SetScene(m_scene);
}

void CModel::SetScene(eSceneType scene)
{
    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(scene);
    if (!m_root || !map)
        return;
    // A node has one parent at a time. The strong m_root keeps it alive between leaving the old
    // layer and joining the new one.
    m_root->removeFromParent();
    map->GetContainer(eMapContentLevel::Model)->addChild(m_root, static_cast<int>(-getZOrder()));
}

void CModel::bindToBatch(Node* node, eMapContentLevel level) const
{
    auto* sprite = dynamic_cast<engine::BatchedSprite*>(node);
    NormalMap* map = getMap();
    if (!sprite || !sprite->getTexture() || !map)
        return;
    RetainBatchTexture(sprite->getTexture());
    // Batches are looked up by texture name, so sprites that share a picture on one level share a
    // batch.
    sprite->setRenderBatch(map->GetBatchContainer(level, sprite->getTexture()->getName()));
}

void CModel::RetainBatchTexture(engine::Texture* texture)
{
    // Shared by all models and never deleted, so no texture is released during the destruction of
    // statics at exit.
    static auto* retained = new std::map<unsigned, engine::Ref<engine::Texture>>;
    static std::size_t bytesRetained = 0;
    static bool saidFull = false;
    if (!texture || retained->contains(texture->getName()))
        return;
    // Kept for good only within a bound: every picture that the models of every map show would stay, past what the
    // pictures together may take. One past it lives as long as its sprites, as any other picture does.
    const std::size_t bytes = engine::Texture::bytesOf(texture->getPixelsWide(), texture->getPixelsHigh());
    // With 120 MB kept, a picture of 16 MB is turned away, but a later one of 8 MB still fits, as
    // exactly 128 MB is allowed.
    if (bytesRetained + bytes > kMostRetainedBatchBytes)
    {
        if (!std::exchange(saidFull, true))
            LOG_WARNING("The models' pictures kept for good reach %zu MB: the next are kept only while they are shown.",
                        kMostRetainedBatchBytes >> 20);
        return;
    }
    bytesRetained += bytes;
    retained->emplace(texture->getName(), texture);
}

void CModel::setLogicPosition(float x, float y)
{
    m_cell = {x, y};
    const Point position = cellToMap(x, y);
    SetLayerPosition(position.x, position.y);
}

bool CModel::getLogicPosition(float& x, float& y)
{
    x = m_cell.x;
    y = m_cell.y;
    return true;
}

void CModel::SetLayerPosition(float x, float y)
{
    if (!m_root || !m_infoAnchor)
        return;
    // The root must move before the info node, whose new place is measured from the anchor inside
    // the root.
    m_root->setPosition(x, y);
    if (m_infoNode && m_infoNode->getParent())
        m_infoNode->setPosition(positionIn(*m_infoNode->getParent(), *m_infoAnchor));
    ReorderCover();
}

std::optional<float> CModel::getCoverHeight() const
{
    if (!m_cover || !m_root || !m_root->getParent())
        return std::nullopt;
    return positionIn(*m_root->getParent(), *m_cover).y;
}

void CModel::ReorderCover()
{
    if (!m_root)
        return;
    const float height = getZOrder();
    // The minus sign puts lower models in front: heights 100 and 40 give the info nodes below -100
    // and -40, and the greater is drawn later. The root's order is scaled to tell apart heights
    // within one pixel, and saturate() keeps the product within an int.
    m_root->setZOrder(saturate<int>(-height * kZOrdersPerPixel));
    if (m_infoNode)
        m_infoNode->setZOrder(saturate<int>(-height));
}

void CModel::AddToInfoNode(Node* node)
{
    if (!m_infoNode)
        return;
    m_infoNode->addChild(node);
    ReorderInfoNode();
}

void CModel::ReorderInfoNode()
{
    if (!m_infoNode)
        return;
    float y = 0;
    for (Node* child : m_infoNode->getChildren())
    {
        if (child->getZOrder() < 0)
            continue;
        // Children 20 high at scale 1 and 10 high at scale 0.5 land at 0 and 20, and the next at
        // 25. Hidden children take up room too.
        child->setPositionY(y);
        y += child->getContentSize().height * child->getScaleY();
    }
}

#include "scene/loaders/CIgnoreScaleNode.h"

std::set<CIgnoreScaleNode*>& g_allIgnoreScaleNodes = *new std::set<CIgnoreScaleNode*>;

CIgnoreScaleNode::CIgnoreScaleNode()
{
    g_allIgnoreScaleNodes.insert(this);
}

CIgnoreScaleNode::~CIgnoreScaleNode()
{
    g_allIgnoreScaleNodes.erase(this);
}

void CIgnoreScaleNode::refreshAll()
{
    for (CIgnoreScaleNode* node : g_allIgnoreScaleNodes)
        node->m_transformDirty = true;
}

void CIgnoreScaleNode::setVirtualParentNode(engine::Node* parent, float scale)
{
    m_transformDirty |= parent != m_virtualParent || scale != m_virtualScale;
    m_virtualParent = parent;
    m_virtualScale = scale;
}

engine::AffineTransform CIgnoreScaleNode::nodeToParentTransform() const
{
    if (!std::exchange(m_transformDirty, false))
        return m_transform;

    engine::Point inherited(1, 1);
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->getParent())
    {
        // As each reports it: a figure's root measures against its base scale, which therefore stays on the node.
        inherited.x *= ancestor->getScaleX();
        inherited.y *= ancestor->getScaleY();
    }
    // Mended: under an ancestor at scale 0 the division would fill the transform with infinities; nothing shows there.
    if (inherited.x == 0 || inherited.y == 0)
        inherited = {1, 1};

    m_transform = composeTransform(m_position, m_scaleX / inherited.x, m_scaleY / inherited.y);
    // The anchor is placed as it would be at the node's own scale.
    const engine::AffineTransform unscaled = composeTransform(m_position, m_scaleX, m_scaleY);
    if (m_skewX == 0 && m_skewY == 0)
    {
        m_transform.tx = unscaled.tx;
        m_transform.ty = unscaled.ty;
    }
    return m_transform;
}

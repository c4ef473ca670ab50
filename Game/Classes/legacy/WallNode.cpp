/*
 * Keeps a list of wall pieces together with the run's lowest cell, its direction and a size record
 * of its own. AddWall collects the pieces and finds the lowest cell, SetCenterNode measures from
 * that cell, and Reorder then makes the pieces children with positions relative to the lowest one.
 * Rotate works on that layout: it moves the wall's cell and the pieces' positions, but not the
 * pieces' own cells, which ResetWallPostion writes from the wall's cell and the list order.
 * onEnter takes the state that Revert brings back, so a wall should be laid out before it enters
 * the scene.
 */
#include "legacy/WallNode.h"

#include "scene/nodes/NodeManager.h"

#include <algorithm>

namespace
{
constexpr int kPieceSpacing = 2; // Cells between two pieces.
constexpr int kPieceZOrder = 100;
constexpr int kStandingAnimation = 0;
constexpr int kAlongYAnimation = 2;
constexpr int kAlongXAnimation = 3;

// Cells are stored in 8 signed bits, so values outside -128 to 127 wrap.
std::int8_t cellOf(int value)
{
    return static_cast<std::int8_t>(value);
}
} // namespace

WallNode::WallNode() = default;

// The body runs before m_ownInfo is freed, so the base destructors, which run later still, meet no
// pointer to a freed record.
WallNode::~WallNode()
{
    // The node keeps only a pointer to its record.
    SetNode(nullptr);
}

void WallNode::AddWall(INode* piece)
{
    if (!piece)
        return;
    m_pieces.push_back(piece);
    const float inverseScale = NodeManager::GetInstance()->GetScaleFactor();
    const NodePlacement& cell = piece->placement;
    // The first piece founds the wall. Its sizes are copied into a record of the wall's own,
    // because Reorder and Rotate change them and the piece's record must stay as it is.
    if (!m_ownInfo)
    {
        m_ownInfo = std::make_unique<NodeInfo>();
        if (const NodeInfo* info = piece->GetNodeInfo())
        {
            m_ownInfo->width = info->width;
            m_ownInfo->height = info->height;
            m_ownInfo->roadX = info->roadX;
            m_ownInfo->roadY = info->roadY;
            m_ownInfo->fullWidth = info->fullWidth;
            m_ownInfo->fullHeight = info->fullHeight;
            m_ownInfo->offsetX = info->offsetX;
            m_ownInfo->offsetY = info->offsetY;
        }
        SetNode(m_ownInfo.get());
        m_firstCellX = m_lowestCellX = cell.cellX;
        m_firstCellY = m_lowestCellY = cell.cellY;
        m_anchor = piece->getPosition() * inverseScale;
    }
    else
    {
        // A piece in the first one's column means a run along y, and any other a run along x. A
        // wall of one piece keeps the default, along x.
        m_alongY = cell.cellX == m_firstCellX;
        if (m_alongY && cell.cellY < m_lowestCellY)
        {
            m_lowestCellY = cell.cellY;
            m_anchor = piece->getPosition() * inverseScale;
        }
        else if (!m_alongY && cell.cellX < m_lowestCellX)
        {
            m_lowestCellX = cell.cellX;
            m_anchor = piece->getPosition() * inverseScale;
        }
    }
    // Scaled only after the anchor was taken from the unscaled position; the anchor gets the same
    // factor, so Reorder can subtract one from the other.
    piece->setPosition(piece->getPosition() * inverseScale);
}

void WallNode::SetCenterNode(INode* piece)
{
    if (!piece)
        return;
    m_center = piece;
    // Measured from the lowest cell along the current direction, so all pieces have to be added
    // first. With cells 10, 12 and 14 along y, the middle piece has index 2.
    m_centerIndex = m_alongY ? piece->placement.cellY - m_lowestCellY : piece->placement.cellX - m_lowestCellX;
}

// Meant to run once after the last AddWall, as each call takes the anchor off the positions again.
void WallNode::Reorder()
{
    placement.cellX = cellOf(m_lowestCellX);
    placement.cellY = cellOf(m_lowestCellY);
    if (!m_ownInfo)
        return;
    m_ownInfo->type = eNodeType::Mix;
    // Two cells for each piece: three pieces make a length of 6. The result must fit 8 bits, which
    // holds for up to 127 pieces.
    const auto length = static_cast<std::uint8_t>(kPieceSpacing * m_pieces.size());
    if (m_alongY)
        m_ownInfo->height = m_ownInfo->fullHeight = length;
    else
        m_ownInfo->width = m_ownInfo->fullWidth = length;

    for (INode* piece : m_pieces)
    {
        piece->setPosition(piece->getPosition() - m_anchor);
        piece->setScale(1);
        if (piece->getParent() == this)
            continue;
        // The reference keeps the piece alive between leaving its old parent and joining the wall.
        const engine::Ref<INode> kept(piece);
        piece->removeFromParentAndCleanup(false);
        // The pieces are the wall's children, but not parts of the composite.
        engine::Node::addChild(piece);
    }
    // One pass of swaps: a piece moved into place i is not looked at again.
    const auto count = static_cast<std::ptrdiff_t>(m_pieces.size());
    for (std::ptrdiff_t index = 0; index < count; ++index)
    {
        const INode* piece = m_pieces[static_cast<size_t>(index)];
        // In a straight run one of the two differences is 0, and the other is twice the place.
        // With the lowest cell at (4, 10), a piece at (4, 14) belongs at place 2.
        const std::ptrdiff_t place =
            ((piece->placement.cellX - m_lowestCellX) + (piece->placement.cellY - m_lowestCellY)) / kPieceSpacing;
        // A piece off the run's cells would index past the list.
        if (place != index && place >= 0 && place < count)
            std::swap(m_pieces[static_cast<size_t>(index)], m_pieces[static_cast<size_t>(place)]);
    }
}

void WallNode::ResetWallPostion()
{
    for (int index = 0; INode * piece : m_pieces)
    {
        const int step = kPieceSpacing * index++;
        piece->placement.cellX = cellOf(placement.cellX + (m_alongY ? 0 : step));
        piece->placement.cellY = cellOf(placement.cellY + (m_alongY ? step : 0));
    }
}

void WallNode::ReverseNodeList()
{
    std::reverse(m_pieces.begin(), m_pieces.end());
}

// Turns the run about the centre piece, whose cell stays where it is. Three pieces at (4, 10), (6,
// 10) and (8, 10) with centre index 2 get the lowest cell (6, 8) and so cover (6, 8), (6, 10) and
// (6, 12). The start is the wall's current cell, so earlier moves of the wall count.
void WallNode::Rotate()
{
    if (m_pieces.empty() || !m_ownInfo)
        return;
    if (m_center)
        m_centerPosition = m_center->getPosition();
    const int count = static_cast<int>(m_pieces.size());
    float signX = 1;
    float signY = -1;
    if (!m_alongY)
    {
        m_lowestCellX = placement.cellX + m_centerIndex;
        // After the turn the centre is counted from the other end, and the list is reversed to
        // match: with three pieces, index 0 becomes 6 - 0 - 2 = 4.
        m_centerIndex = kPieceSpacing * count - m_centerIndex - kPieceSpacing;
        m_lowestCellY = placement.cellY - m_centerIndex;
        ReverseNodeList();
    }
    else
    {
        m_lowestCellX = placement.cellX - m_centerIndex;
        m_lowestCellY = placement.cellY + m_centerIndex;
        signX = -1;
        signY = 1;
    }
    m_alongY = !m_alongY;
    placement.cellX = cellOf(m_lowestCellX);
    placement.cellY = cellOf(m_lowestCellY);
    std::swap(m_ownInfo->width, m_ownInfo->height);
    std::swap(m_ownInfo->fullWidth, m_ownInfo->fullHeight);

    engine::Point previous = m_pieces[0]->getPosition();
    engine::Point laid;
    for (int index = 1; index < count; ++index)
    {
        INode* piece = m_pieces[index];
        if (piece->getParent() == this)
            reorderChild(piece, kPieceZOrder + index);
        piece->Play(m_alongY ? kAlongYAnimation : kAlongXAnimation);
        // The old position is read before it is overwritten, because the next piece's step is
        // measured from it. Each step is mirrored on one axis and added up from the origin.
        const engine::Point at = piece->getPosition();
        laid.x += signX * (at.x - previous.x);
        laid.y += signY * (at.y - previous.y);
        previous = at;
        piece->setPosition(laid);
    }

    const engine::Point first = m_pieces[0]->getPosition();
    // Shifts the wall so that the centre piece stays in place on screen. With the first piece at
    // (20, 10) and the centre at (10, 5), the centre's new local position is (-10, 5) and the
    // shift (20, 0), which adds up to (10, 5) again. The first piece must therefore keep its old
    // position until this is computed.
    const engine::Point offset =
        m_alongY ? engine::Point(first.x, 2 * m_centerPosition.y - first.y) : engine::Point(2 * m_centerPosition.x, 0);
    setPosition(getPosition() + offset * getScale());

    m_pieces[0]->Play(kStandingAnimation);
    m_pieces[0]->setPosition(engine::Point());
    if (m_pieces[0]->getParent() == this)
        reorderChild(m_pieces[0], kPieceZOrder);
}

void WallNode::Revert()
{
    // Before the first onEnter the saved values are all 0.
    placement.cellX = cellOf(m_saved.cellX);
    placement.cellY = cellOf(m_saved.cellY);
    if (m_ownInfo)
    {
        m_ownInfo->width = m_ownInfo->fullWidth = static_cast<std::uint8_t>(m_saved.width);
        m_ownInfo->height = m_ownInfo->fullHeight = static_cast<std::uint8_t>(m_saved.height);
    }
    placement.mapZOrder = m_saved.zOrder;
    m_alongY = m_saved.alongY;
}

void WallNode::setPosition(const engine::Point& position)
{
    // The qualified call goes straight to the engine's node and passes over the overrides of the
    // scene node classes.
    engine::Node::setPosition(position);
}

void WallNode::onEnter()
{
    // Only the engine's own entering: a wall runs none of a scene node's steps.
    engine::Node::onEnter();
    m_saved = {
        placement.cellX,     placement.cellY, m_ownInfo ? m_ownInfo->width : 0, m_ownInfo ? m_ownInfo->height : 0,
        placement.mapZOrder, m_alongY};
}

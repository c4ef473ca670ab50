#include "scene/map/GroundBases.h"

#include "core/NumberPattern.h"
#include "scene/nodes/INode.h"

#include <cmath>

using engine::Point;
using engine::Rect;
using engine::Sprite;

namespace
{

constexpr Point kTopMiddle{0.5f, 1};
constexpr int kBlockCells = 2;

constexpr int kLargestBase = 6;
// Nodes with a higher id have a base of their own for this size.
constexpr int kSpecialBaseBlocks = 2;
constexpr int kLastPlainNodeId = 100;

// On the texture of a moved node's base: what each block has over its size, and how far below the first the second is.
constexpr float kMoveBaseMargin = 2;
constexpr float kMoveBaseGap = 9;

} // namespace

AreaBase::AreaBase(const AreaInfo& area) : m_area(area), m_batch(engine::SpriteBatchNode::create())
{
    m_batch->initWithFile(fillNumberPattern("resource/scene/map_base_%d.png.pvr.ccz", {area.mapBaseType}));
    m_batch->setPosition(area.centre());
}

// The texture stacks the diamonds from the smallest down, with the special one beside the plain one of its size.
Rect AreaBase::_pieceRect(int blocks, bool special) const
{
    const float blockWidth = kBlockCells * m_area.cellWidth / m_area.mapBaseScale;
    const float blockHeight = kBlockCells * m_area.cellHeight / m_area.mapBaseScale;
    // Summed row by row, as the sheets were cut: a single product can land one pixel row higher.
    float top = 0;
    for (int above = 1; above < blocks; ++above)
        top += above * blockHeight;
    const float width = std::trunc(blocks * blockWidth);
    return {special ? width : 0, std::trunc(top), width, std::trunc(blocks * blockHeight)};
}

void AreaBase::AddBase(INode* node)
{
    const NodeInfo& info = *node->GetNodeInfo();
    const int blocks = info.fullWidth / kBlockCells;
    if (m_pieces.contains(node) || blocks < 1 || blocks > kLargestBase)
        return;
    if (!m_batch->getTexture() || m_area.mapBaseScale == 0)
        return;

    const bool special = blocks == kSpecialBaseBlocks && info.id > kLastPlainNodeId;
    Sprite* piece = Sprite::createWithTexture(m_batch->getTexture(), _pieceRect(blocks, special));
    piece->setScale(m_area.mapBaseScale);
    piece->setAnchorPoint(kTopMiddle);
    const Point footing = node->getPosition() - Point(info.offsetX, info.offsetY);
    piece->setPosition(footing - m_area.centre() + Point(0, info.roadY * m_area.cellHeight));
    m_batch->addChild(piece);
    m_pieces[node] = piece;
}

void AreaBase::RemoveBase(INode* node)
{
    if (const auto entry = m_pieces.extract(node))
        entry.mapped()->removeFromParent();
}

NodeBase::NodeBase()
{
    initWithFile("resource/scene/move_base.png.pvr.ccz");
    setAnchorPoint(kTopMiddle);
}

void NodeBase::SetBaseInfo(const AreaInfo& area, int width, int height, bool enabled)
{
    m_cellSize = engine::Size(area.cellWidth, area.cellHeight);
    m_columns = width / kBlockCells;
    m_rows = height / kBlockCells;
    m_enabled = enabled;
    // Drawn even when the colour is unchanged: a new size would otherwise keep the old grid, or show none at first.
    ShowBase();
}

void NodeBase::SetBaseEnable(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        ShowBase();
}

void NodeBase::ShowBase()
{
    removeAllChildren();
    if (!getTexture())
        return;

    const engine::Size block = m_cellSize * kBlockCells;
    const Rect rect(0, m_enabled ? 0 : block.height + kMoveBaseGap, block.width + kMoveBaseMargin,
                    block.height + kMoveBaseMargin);
    for (int row = 0; row < m_rows; ++row)
    {
        for (int column = 0; column < m_columns; ++column)
        {
            Sprite* piece = Sprite::createWithTexture(getTexture(), rect);
            piece->setPosition((column - row) * m_cellSize.width, -(1 + row + column) * m_cellSize.height);
            addChild(piece);
        }
    }
}

MoveArrowTip* MoveArrowTip::GetMoveArrowTip(int width, int height, int halfCellWidth, int halfCellHeight)
{
    auto* tip = engine::make<MoveArrowTip>();
    tip->SetSize(width, height, halfCellWidth, halfCellHeight);
    return tip;
}

void MoveArrowTip::SetSize(int width, int height, int halfCellWidth, int halfCellHeight)
{
    // From the upper corner to the middles of the two upper edges.
    const Point left = Point(-halfCellWidth, -halfCellHeight) * static_cast<float>(height / 2);
    const Point right = Point(halfCellWidth, -halfCellHeight) * static_cast<float>(width / 2);

    setAnchorPoint({});
    _addArrow(1, {1, 0}, left);
    _addArrow(2, {0, 0}, right);
    _addArrow(3, {1, 1}, left * 2 + right);
    _addArrow(4, {0, 1}, right * 2 + left);
}

void MoveArrowTip::_addArrow(int number, Point anchor, Point position)
{
    if (Sprite* arrow = Sprite::create(fillNumberPattern("resource/scene/arrow_tip_%d.png.pvr.ccz", {number})))
    {
        arrow->setAnchorPoint(anchor);
        arrow->setPosition(position);
        addChild(arrow);
    }
}

// The marks that lie on the ground under data-driven nodes.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "scene/map/MapInfo.h"

class INode;

// The patches of earth under the nodes of one area, in one batch at its centre. The map owns it.
class AreaBase
{
public:
    explicit AreaBase(const AreaInfo& area);

    engine::Node* GetNode() const { return m_batch; }

    // A footprint of less than one block, or more than six, gets no patch.
    void AddBase(INode* node);
    void RemoveBase(INode* node);

private:
    engine::Rect _pieceRect(int blocks, bool special) const;

    AreaInfo m_area;
    engine::Ref<engine::SpriteBatchNode> m_batch;
    std::map<const INode*, engine::Ref<engine::Sprite>> m_pieces;
};

// A mark that can be moved by an amount.
template <class Base>
class Offsettable : public Base
{
public:
    void setOffset(float dx, float dy) { this->setPosition(this->getPosition() + engine::Point(dx, dy)); }
};

// A marker that the home map puts under a node.
class AdditionalBase : public Offsettable<engine::Sprite>
{
};

// The blocks under a node that is being moved: green where it may stand, else red.
class NodeBase : public Offsettable<engine::SpriteBatchNode>
{
public:
    NodeBase();

    // The footprint is in cells.
    void SetBaseInfo(const AreaInfo& area, int width, int height, bool enabled);
    void SetBaseEnable(bool enabled);

private:
    void ShowBase();

    engine::Size m_cellSize;
    int m_columns = 0;
    int m_rows = 0;
    bool m_enabled = false;
};

// Four arrows round a footprint, whose upper corner is the tip's position.
class MoveArrowTip : public Offsettable<engine::Sprite>
{
public:
    // The footprint is in cells.
    static MoveArrowTip* GetMoveArrowTip(int width, int height, int halfCellWidth, int halfCellHeight);

private:
    void SetSize(int width, int height, int halfCellWidth, int halfCellHeight);
    void _addArrow(int number, engine::Point anchor, engine::Point position);
};

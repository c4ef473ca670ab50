// A straight run of wall pieces as one composite node, so that the run can be moved, turned a quarter about a chosen
// centre piece and put back. The pieces stand two cells apart along the grid's x or y axis; the older city editor
// fills the run, lays it out and turns it.
#pragma once

#include "scene/nodes/kinds/MixNode.h"

#include <memory>
#include <vector>

class WallNode : public MixNode
{
public:
    WallNode();
    ~WallNode() override;

    void AddWall(INode* piece);
    void SetCenterNode(INode* piece);
    // Makes the pieces children laid out from the lowest, in their order along the run.
    void Reorder();
    std::vector<INode*> GetWallList() const { return m_pieces; }
    // Gives the pieces their cells two apart from the wall's own.
    void ResetWallPostion();
    void ReverseNodeList();
    void Rotate();
    // Back to the cell, size and direction that the wall had when it entered the scene; the pieces stay.
    void Revert();

    void setPosition(const engine::Point& position) override;
    using MixNode::setPosition;
    // Saves what Revert restores.
    void onEnter() override;

    bool IsAlongY() const { return m_alongY != 0; }
    int GetCenterIndex() const { return m_centerIndex; }

private:
    struct Saved
    {
        int cellX = 0;
        int cellY = 0;
        int width = 0;
        int height = 0;
        int zOrder = 0;
        int alongY = 0;
    };

    std::vector<INode*> m_pieces; // Not owned: the engine's children hold them once laid out.
    int m_firstCellX = 0;
    int m_firstCellY = 0;
    int m_alongY = 0;
    int m_lowestCellX = 0;
    int m_lowestCellY = 0;
    engine::Point m_anchor;
    std::unique_ptr<NodeInfo> m_ownInfo;
    INode* m_center = nullptr;
    int m_centerIndex = 0; // In cells from the lowest cell along the run.
    engine::Point m_centerPosition;
    Saved m_saved;
};

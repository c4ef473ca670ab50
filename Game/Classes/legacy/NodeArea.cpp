/*
 * Finds the cell of a node's footprint that suits a reference point, counting distance in grid
 * steps. Both queries take the footprint from the node's placement and info and search it for the
 * nearest cell. One returns that cell, while the other may shift it at random along the rim.
 */
#include "legacy/NodeArea.h"

#include "scene/nodes/INode.h"

#include <cmath>
#include <cstdlib>

NodeArea* NodeArea::m_This = nullptr;

NodeArea* NodeArea::Instance()
{
    if (!m_This)
        m_This = new NodeArea();
    return m_This;
}

void NodeArea::Release()
{
    delete m_This;
}

NodeArea::~NodeArea()
{
    // Release relies on this reset: the next Instance call then builds a new object instead of
    // returning the deleted one.
    m_This = nullptr;
}

namespace
{

struct Footprint
{
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
};

// Without node info the size stays 0 by 0, so the search loops do not run and both queries return
// the placement cell.
Footprint footprintOf(const INode& node)
{
    Footprint footprint{node.placement.cellX, node.placement.cellY, 0, 0};
    if (const NodeInfo* info = node.GetNodeInfo())
    {
        footprint.width = info->width;
        footprint.height = info->height;
    }
    return footprint;
}

int stepsBetween(const engine::Point& reference, int x, int y)
{
    // Each difference is cut toward zero before adding, so 4.7 is 0 steps from both 4 and 5.
    return std::abs(static_cast<int>(reference.x - static_cast<float>(x))) +
           std::abs(static_cast<int>(reference.y - static_cast<float>(y)));
}

// The offset of the footprint cell nearest the reference; the first of equals is kept.
void nearestCell(const engine::Point& reference, const Footprint& footprint, int* column, int* row)
{
    *column = *row = 0;
    int best = stepsBetween(reference, footprint.x0, footprint.y0);
    for (int i = 0; i < footprint.width; ++i)
        for (int j = 0; j < footprint.height; ++j)
        {
            const int steps = stepsBetween(reference, footprint.x0 + i, footprint.y0 + j);
            if (steps < best)
            {
                best = steps;
                *column = i;
                *row = j;
            }
        }
}

engine::Point cellAt(const Footprint& footprint, int i, int j)
{
    return {static_cast<float>(footprint.x0 + i), static_cast<float>(footprint.y0 + j)};
}

} // namespace

engine::Point NodeArea::getNodeCell(const engine::Point* reference, INode* node) const
{
    if (!reference || !node)
        return {};
    const Footprint footprint = footprintOf(*node);
    int i = 0;
    int j = 0;
    nearestCell(*reference, footprint, &i, &j);
    return cellAt(footprint, i, j);
}

engine::Point NodeArea::getNodePos(const engine::Point* reference, INode* node) const
{
    if (!reference || !node)
        return {};
    const Footprint footprint = footprintOf(*node);
    int i = 0;
    int j = 0;
    nearestCell(*reference, footprint, &i, &j);
    const bool onTopOrBottom = j == 0 || j == footprint.height - 1;
    // The first cell that the draw lets through is taken; the draws stop there.
    if (i == 0 || i == footprint.width - 1)
    {
        // With a 3 by 3 footprint at (10, 10) and reference (8, 11) the offset is (0, 1): each
        // cell of column 0 has one chance in three in turn, and (10, 11) is returned if all fail.
        for (int other = 0; other < footprint.height; ++other)
            if (std::abs(j - other) <= 3 && lrand48() % 3 == 0)
                return cellAt(footprint, i, other);
        if (!onTopOrBottom)
            return cellAt(footprint, i, j);
    }
    if (onTopOrBottom)
        for (int other = 0; other < footprint.width; ++other)
            if (std::abs(i - other) <= 3 && lrand48() % 3 == 0)
                return cellAt(footprint, other, j);
    return cellAt(footprint, i, j);
}

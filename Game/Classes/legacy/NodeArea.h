// Where on a node's footprint a unit should stand: the footprint cell nearest to it, or a random one on the rim.
#pragma once

#include "Engine/base/Geometry.h"

class INode;

class NodeArea
{
public:
    static NodeArea* Instance();
    static void Release();

    // (0, 0) without a node or reference.
    engine::Point getNodeCell(const engine::Point* reference, INode* node) const;
    engine::Point getNodePos(const engine::Point* reference, INode* node) const;

private:
    NodeArea() = default;
    ~NodeArea();

    static NodeArea* m_This;
};

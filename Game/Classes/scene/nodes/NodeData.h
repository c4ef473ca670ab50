// What a scene attaches to a node: the record of the thing that the node shows.
#pragma once

#include <array>
#include <cstdint>

class INode;

struct NodeData
{
    static constexpr int kBuilding = 2;

    INode* node = nullptr; // Kept by INode::SetData.
    int type = 0;
    int value = 0;
    std::array<std::uint16_t, 2> ids{};
};

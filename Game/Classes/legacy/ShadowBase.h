// A batch on the shadow picture, for the shadows of the older map's nodes. It keeps no shadows of its own.
#pragma once

#include "Engine/nodes/sprites/SpriteBatchNode.h"

class INode;

class ShadowBase : public engine::SpriteBatchNode
{
public:
    static constexpr int kCapacity = 30;

    ShadowBase();

    void AddShadow(INode*, float, float) {}
    void RemoveShadow(INode*) {}
    void ReplaceShadow(INode*, float, float) {}
};

// A parent whose sprites are all drawn with its shader program and blend function, and so in one draw call. It has no
// capacity to outgrow. Children that are not sprites of its texture draw as they would anywhere else.
#pragma once

#include "Engine/nodes/sprites/TexturedNode.h"

#include <string>

namespace engine
{

class SpriteBatchNode : public TexturedNode
{
public:
    static SpriteBatchNode* create() { return make<SpriteBatchNode>(); }
    // Both give null when the picture is missing.
    static SpriteBatchNode* create(const std::string& path);
    static SpriteBatchNode* createWithTexture(Texture* texture);

    bool initWithFile(const std::string& path);
    bool initWithTexture(Texture* texture);

    const SpriteBatchNode* asSpriteBatch() const override { return this; }
};

} // namespace engine

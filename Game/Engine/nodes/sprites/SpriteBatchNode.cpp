/*
 * Makes batches from a path or a texture, each route ending in the initWithTexture() that refuses
 * null before it changes anything.
 */
#include "Engine/nodes/sprites/SpriteBatchNode.h"

#include "Engine/graphics/TextureCache.h"

namespace engine
{

SpriteBatchNode* SpriteBatchNode::create(const std::string& path)
{
    return createWithTexture(TextureCache::shared().addImage(path));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture)
{
    SpriteBatchNode* batch = create();
    return batch->initWithTexture(texture) ? batch : nullptr;
}

bool SpriteBatchNode::initWithFile(const std::string& path)
{
    return initWithTexture(TextureCache::shared().addImage(path));
}

bool SpriteBatchNode::initWithTexture(Texture* texture)
{
    if (!texture)
        return false;
    setTexture(texture);
    // A batch that is initialised again loses the blend function it was given before.
    setBlendFunc(kBlendPremultiplied);
    return true;
}

} // namespace engine

/*
 * Turns picture paths into sprite frames for sprites, and whole textures into batches. Both static
 * forms of initWithFile() come down to loadPicture(), where a path is taken apart.
 */
#include "ui/widgets/CUISprite.h"

#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "ui/ShaderMgr.h"

engine::SpriteFrame* loadPicture(const std::string& path)
{
    if (path.empty())
        return nullptr;
    // The first '>' splits the path: "ui.plist>ok.png" gives the sheet "ui.plist" and the frame
    // "ok.png".
    const size_t separator = path.find('>');
    if (separator == std::string::npos)
        return engine::SpriteFrame::createWithFile(path);

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    const std::string frameName = path.substr(separator + 1);
    // The sheet is read only if the frame is not yet known. Frames are looked up without their
    // sheet, so a name that two sheets share gives the one already in the cache.
    if (!frames.findSpriteFrame(frameName))
        frames.addSpriteFramesWithFile(path.substr(0, separator));
    return frames.spriteFrameByName(frameName);
}

CUISprite* CUISprite::create(const std::string& path)
{
    CUISprite* sprite = create();
    sprite->initWithFile(path);
    return sprite;
}

bool CUISprite::initWithFile(engine::Sprite* sprite, const char* path)
{
    return path && initWithFile(sprite, std::string(path));
}

bool CUISprite::initWithFile(engine::Sprite* sprite, const std::string& path)
{
    engine::SpriteFrame* picture = sprite ? loadPicture(path) : nullptr;
    // On failure the sprite keeps the picture it had.
    if (!picture)
        return false;
    sprite->setDisplayFrame(picture);
    return true;
}

void CUISprite::setGray(bool gray)
{
    ShaderMgr::singleton()->setGray(this, gray);
}

CUISpriteBatchNode* CUISpriteBatchNode::create(const std::string& path)
{
    // The path goes to the texture cache whole; it is not split into sheet and frame here.
    return createWithTexture(engine::TextureCache::shared().addImage(path));
}

CUISpriteBatchNode* CUISpriteBatchNode::createWithTexture(engine::Texture* texture)
{
    auto* batch = engine::make<CUISpriteBatchNode>();
    return batch->initWithTexture(texture) ? batch : nullptr;
}

void CUISpriteBatchNode::setGray(bool gray)
{
    ShaderMgr::singleton()->setGray(this, gray);
}

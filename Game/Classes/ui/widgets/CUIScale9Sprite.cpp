/*
 * Greys all the slices at once through the batch that draws them, which createBatchNode() makes as
 * the layouts' own batch type.
 */
#include "ui/widgets/CUIScale9Sprite.h"

#include "ui/ShaderMgr.h"
#include "ui/widgets/CUISprite.h"

CUIScale9Sprite* CUIScale9Sprite::create(const std::string& path)
{
    CUIScale9Sprite* sprite = create();
    return sprite->initWithFile(path) ? sprite : nullptr;
}

void CUIScale9Sprite::setGray(bool gray)
{
    ShaderMgr::singleton()->setGray(getBatchNode(), gray);
}

engine::SpriteBatchNode* CUIScale9Sprite::createBatchNode() const
{
    return engine::make<CUISpriteBatchNode>();
}

#include "ui/controls/D_Scale9Sprite.h"

#include "Engine/input/TouchDispatcher.h"

void D_Scale9Sprite::onEnter()
{
    Scale9Sprite::onEnter();
    engine::TouchDispatcher::shared().addDelegate(this, kTouchPriority, true);
}

void D_Scale9Sprite::onExit()
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    Scale9Sprite::onExit();
}

bool D_Scale9Sprite::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible())
        return false;
    const engine::Point local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

void D_Scale9Sprite::onTouchEnded(engine::Touch* /*touch*/) {}

// A nine-slice background that swallows the touches landing on it, so that they do not reach what lies behind.
#pragma once

#include "Engine/input/Touch.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"

class D_Scale9Sprite : public engine::Scale9Sprite, public engine::TouchDelegate
{
public:
    static constexpr int kTouchPriority = -1;

    D_Scale9Sprite() = default;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
};

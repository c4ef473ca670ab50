// The nine-slice picture of layouts. It can be greyed as a whole.
#pragma once

#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "ui/widgets/Grayable.h"

class CUIScale9Sprite : public engine::Scale9Sprite, public Grayable
{
public:
    static CUIScale9Sprite* create() { return engine::make<CUIScale9Sprite>(); }
    // Null when the picture is missing.
    static CUIScale9Sprite* create(const std::string& path);

    void setGray(bool gray) override;

protected:
    engine::SpriteBatchNode* createBatchNode() const override;
};

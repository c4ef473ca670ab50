// The picture of layouts, and its batch. Both can be greyed.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "ui/widgets/Grayable.h"

#include <string>

// A picture path names a file, or a frame of a sheet as "sheet.plist>frame". Null when it cannot be loaded.
engine::SpriteFrame* loadPicture(const std::string& path);

class CUISprite : public engine::Sprite, public Grayable
{
public:
    static CUISprite* create() { return engine::make<CUISprite>(); }
    // Never null: a path that cannot be loaded gives a sprite without a picture.
    static CUISprite* create(const std::string& path);

    // Changes the picture of any sprite and nothing else about it. False for a null sprite or path too.
    static bool initWithFile(engine::Sprite* sprite, const char* path);
    static bool initWithFile(engine::Sprite* sprite, const std::string& path);
    bool initWithFile(const std::string& path) override { return initWithFile(this, path); }

    void setGray(bool gray) override;
};

class CUISpriteBatchNode : public engine::SpriteBatchNode, public Grayable
{
public:
    // Both give null when the picture is missing.
    static CUISpriteBatchNode* create(const std::string& path);
    static CUISpriteBatchNode* createWithTexture(engine::Texture* texture);

    void setGray(bool gray) override;
};

#include "screens/worldmap/SSMultiTexSprite.h"

#include "Engine/graphics/Texture.h"
#include "support/UITest.h"

using SSMultiTexSpriteTest = UITest;

// An extra texture in slot 1 or 2 sets the sprite's blend function again from its own texture; another slot, or the
// texture that a slot already holds, changes nothing.
TEST_F(SSMultiTexSpriteTest, AnExtraTextureSetsTheBlendFunctionAgain)
{
    const engine::Ref<engine::Texture> water = engine::makeRef<engine::Texture>(engine::Image(4, 4));
    const engine::Ref<engine::Texture> noise = engine::makeRef<engine::Texture>(engine::Image(4, 4));
    SSMultiTexSprite* sprite = SSMultiTexSprite::createWithTexture(water);
    ASSERT_NE(sprite, nullptr);
    sprite->setBlendFunc(engine::kBlendAdditive);

    for (const int index : {0, 3})
        sprite->addTexture(noise, index);
    EXPECT_EQ(sprite->getAddTexture(1), nullptr);
    EXPECT_EQ(sprite->getAddTexture(2), nullptr);
    EXPECT_EQ(sprite->getBlendFunc(), engine::kBlendAdditive);
    EXPECT_EQ(noise->referenceCount(), 1);

    sprite->addTexture(noise, 2);
    EXPECT_EQ(sprite->getAddTexture(2), noise.get());
    EXPECT_EQ(sprite->getBlendFunc(), engine::kBlendPremultiplied);
    EXPECT_EQ(noise->referenceCount(), 2);

    sprite->setBlendFunc(engine::kBlendAdditive);
    sprite->addTexture(noise, 2);
    EXPECT_EQ(sprite->getBlendFunc(), engine::kBlendAdditive);
    EXPECT_EQ(noise->referenceCount(), 2);
}

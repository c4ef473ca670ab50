/*
 * Renders sprites of several kinds into a 64 x 64 picture and compares single pixels with the
 * quarters of quarters.png, which is 16 x 16 with red at the top left, green at the top right and
 * blue at the bottom left. Nodes go under the inherited root, and render() draws the whole tree
 * anew, so a change to a node shows in the next picture. Which quarter turns up at a pixel tells
 * how a sprite was flipped, turned, stretched or covered.
 */
#include "DrawingTest.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/nodes/layers/LayerColor.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "support/CostGrowth.h"

#include <memory>
#include <vector>

using namespace engine;

class SpriteTest : public DrawingTest
{
protected:
    Image render() const { return m_gl.render(*m_root); }

    // A member of the derived class, so it is destroyed before the members inherited from
    // DrawingTest.
    OffscreenGL m_gl{64, 64};
};

TEST_F(SpriteTest, FlipsTintsAndRepeatsItsEdge)
{
    place(Sprite::create("quarters.png"))->setFlipX(true);
    place(Sprite::create("quarters.png"), {16, 0})->setFlipY(true);
    Sprite* tinted = place(Sprite::create("quarters.png"), {32, 0});
    tinted->setColor(kYellow);
    tinted->setOpacity(128);
    // The rect starts 20 rows above the texture, so the sprite is 36 high and reaches y = 52; y =
    // 50 falls in the rows that repeat the red top edge.
    place(Sprite::create("quarters.png"), {0, 16})->setTextureRect({0, -20, 16, 36});

    const Image shot = render();
    EXPECT_TRUE(pixelIs(shot, 4, 12, kGreen));
    EXPECT_TRUE(pixelIs(shot, 20, 12, kBlue));
    EXPECT_TRUE(pixelIs(shot, 44, 4, {128, 128, 0}));
    EXPECT_TRUE(pixelIs(shot, 4, 50, kRed));
}

TEST_F(SpriteTest, RestoresTrimmedAndTurnedFrames)
{
    // The trimmed frame's offset runs from centre to centre with y up: 8 + 4 and 8 - 4 put its
    // middle at (12, 4). The turned frame states its upright size, so it takes up 16 x 8 in the
    // sheet, and the green right end comes out on top.
    write("sheet.plist", R"(<sheet texture="quarters.png">
        <frame name="trimmed" x="0" y="0" w="8" h="8" offsetX="4" offsetY="-4" sourceW="16" sourceH="16"/>
        <frame name="turned" x="0" y="0" w="8" h="16" rotated="1"/></sheet>)");
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    const Sprite* trimmed = place(Sprite::createWithSpriteFrameName("trimmed"));
    // The flip mirrors the offset as well: the middle lies at x = 8 - 4 = 4.
    place(Sprite::createWithSpriteFrameName("trimmed"), {0, 32})->setFlipX(true);
    place(Sprite::createWithSpriteFrameName("turned"), {32, 0});

    const Image shot = render();
    EXPECT_EQ(trimmed->getContentSize(), Size(16, 16));
    EXPECT_TRUE(pixelIs(shot, 12, 4, kRed));
    EXPECT_TRUE(pixelIs(shot, 4, 4, kBlack));
    EXPECT_TRUE(pixelIs(shot, 4, 36, kRed));
    EXPECT_TRUE(pixelIs(shot, 36, 12, kGreen));
    EXPECT_TRUE(pixelIs(shot, 36, 4, kRed));
}

TEST_F(SpriteTest, BatchImposesItsBlendOnItsSpritesOnly)
{
    place(LayerColor::create({0, 0, 255, 255}, {64, 64}));
    SpriteBatchNode* batch = place(SpriteBatchNode::create("quarters.png"));
    batch->setBlendFunc(kBlendAdditive);
    Sprite* member = place(Sprite::create("quarters.png"), {}, batch);
    place(Sprite::create("quarters.png"), {16, 0}, member);
    // The same picture but another texture, so it keeps its own blend and covers the blue instead
    // of adding to it.
    place(Sprite::createWithTexture(makeRef<Texture>(quarters())), {32, 0}, batch);

    const Image shot = render();
    EXPECT_TRUE(pixelIs(shot, 4, 12, {255, 0, 255}));
    EXPECT_TRUE(pixelIs(shot, 20, 12, {255, 0, 255}));
    EXPECT_TRUE(pixelIs(shot, 36, 12, kRed));
}

TEST_F(SpriteTest, BatchedSpriteFollowsItsModelButIsDrawnAtTheDepthOfItsBatch)
{
    // The batch's position must not move the shadow: shifted by (5, 5), it would show its blue
    // quarter at (44, 12), not the green one.
    Ref<RenderBatchNode> batch = place(makeRef<RenderBatchNode>().get(), {5, 5});
    place(LayerColor::create({0, 0, 255, 255}, {40, 64}));
    Node* model = place(Node::create(), {32, 0});
    BatchedSprite* shadow = BatchedSprite::create();
    shadow->initWithFile("quarters.png");
    place(shadow, {}, model)->setRenderBatch(batch);

    // The layer comes after the batch and hides the shadow up to x = 40; only the part beyond
    // shows.
    EXPECT_TRUE(pixelIs(render(), 36, 12, kBlue));
    EXPECT_TRUE(pixelIs(render(), 44, 12, kGreen));

    model->setVisible(false);
    EXPECT_TRUE(pixelIs(render(), 44, 12, kBlack));
    model->setVisible(true);

    // This sprite dies at the end of the statement while still in the batch, and the next render
    // must not reach it.
    makeRef<BatchedSprite>()->setRenderBatch(batch);
    render();
    batch->removeFromParent();
    // The sprite does not keep its batch alive. Once the batch is gone it draws itself at its
    // model's depth, above the layer.
    batch.reset();
    EXPECT_EQ(shadow->getRenderBatch(), nullptr);
    EXPECT_TRUE(pixelIs(render(), 36, 12, kRed));
}

// A battle's shadows all share one batch; leaving it must not cost a pass over the others. A scan of the batch for
// each of 200,000 sprites made some 2 x 10^10 steps, four times as many as for half of them. Twenty thousand still show
// such a scan plainly (some 6 times), where 200,000 took tens of megabytes of the caches that a loaded machine shares
// and a single pass past the bound.
TEST_F(SpriteTest, ManyBatchedSpritesLeaveTheirBatchQuickly)
{
    Ref<RenderBatchNode> batch = place(makeRef<RenderBatchNode>().get());
    const CostGrowth growth = growthWhenDoubled([&batch](int times) {
        // Copies of the returned closure share this one vector; copied sprites' references would
        // keep them alive past the reset() below.
        auto shadows = std::make_shared<std::vector<Ref<BatchedSprite>>>();
        for (int i = 0; i < 10'000 * times; ++i)
        {
            shadows->push_back(makeRef<BatchedSprite>());
            shadows->back()->setRenderBatch(batch);
        }
        // In the order they joined, and a few moved to another batch and back on the way.
        return [&batch, shadows] {
            for (size_t i = 0; i < shadows->size(); ++i)
            {
                if (i % 1000 == 0)
                {
                    (*shadows)[i]->setRenderBatch(nullptr);
                    (*shadows)[i]->setRenderBatch(batch);
                }
                (*shadows)[i].reset();
            }
        };
    });
    // Work in proportion to the number doubles, and a scan for each sprite at least quadruples; 3
    // lies between.
    EXPECT_LT(growth.factor(), 3) << growth;
    render();
}

TEST_F(SpriteTest, NineSliceKeepsItsCapsUntilTheyNoLongerFit)
{
    Scale9Sprite* panel = place(Scale9Sprite::create("quarters.png"));
    // The left and bottom caps reach 2 pixels past the middle of the picture, so the colours meet
    // at 8 as long as the caps are not stretched.
    panel->setInsets({.left = 10, .top = 2, .right = 2, .bottom = 10});
    panel->setPreferredSize({60, 60});

    Image shot = render();
    EXPECT_TRUE(pixelIs(shot, 7, 7, kBlue));
    EXPECT_TRUE(pixelIs(shot, 8, 8, kGreen));
    EXPECT_TRUE(pixelIs(shot, 59, 59, kGreen));

    // Caps of 10 + 2 do not fit in 6, so both are halved, to 5 and 1.
    panel->setContentSize({6, 60});
    shot = render();
    EXPECT_TRUE(pixelIs(shot, 1, 30, kRed));
    EXPECT_TRUE(pixelIs(shot, 5, 30, kGreen));
    EXPECT_TRUE(pixelIs(shot, 6, 30, kBlack));

    panel->setContentSize({0, 60});
    EXPECT_TRUE(pixelIs(render(), 0, 30, kBlack));

    // A new frame brings back the preferred size, which the calls to setContentSize left
    // untouched.
    panel->setSpriteFrame(SpriteFrame::createWithFile("quarters.png"));
    EXPECT_EQ(panel->getContentSize(), Size(60, 60));
}

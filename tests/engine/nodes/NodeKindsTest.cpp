/*
 * Runs each kind in a table of nodes through the same steps: made by its bare constructor,
 * resized, given text if it is a label, faded, shrunk to nothing and drawn offscreen. The loop
 * drives time by hand, so a frame is one update, one render and one step of the shared
 * ActionManager. Each node leaves its parent before the next one is made.
 */
#include "../graphics/DrawingTest.h"

#include "Engine/actions/ActionManager.h"
#include "Engine/actions/Actions.h"
#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/Menu.h"
#include "Engine/nodes/ScrollView.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/layers/LayerColor.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"

using namespace engine;
using NodeKindsTest = DrawingTest;

namespace
{

struct Kind
{
    const char* name;
    Ref<Node> (*makeOne)();
    // Whether fades and tints reach it. Groups, layers, batches and emitters have no colour of their own.
    bool tintable;
};

// Gives every T the same signature, so that its address fits Kind::makeOne; there is no call of
// create() or init() here.
template <class T>
Ref<Node> plainNew()
{
    return makeRef<T>();
}

} // namespace

// Code that subclasses these often skips init(), so each must be usable, drawable and fadable straight after `new`.
TEST_F(NodeKindsTest, EveryKindWorksStraightAfterNewAndOnlySomeHaveAColour)
{
    const Kind kinds[] = {
        {"Node", plainNew<Node>, false},
        {"Layer", plainNew<Layer>, false},
        {"SpriteBatchNode", plainNew<SpriteBatchNode>, false},
        {"ParticleSystemQuad", plainNew<ParticleSystemQuad>, false},
        {"RenderBatchNode", plainNew<RenderBatchNode>, false},
        {"ScrollView", plainNew<ScrollView>, false},
        {"Sprite", plainNew<Sprite>, true},
        {"BatchedSprite", plainNew<BatchedSprite>, true},
        {"Scale9Sprite", plainNew<Scale9Sprite>, true},
        {"LabelBMFont", plainNew<LabelBMFont>, true},
        {"LabelTTF", plainNew<LabelTTF>, true},
        {"LayerColor", plainNew<LayerColor>, true},
        {"LayerGradient", plainNew<LayerGradient>, true},
        {"Menu", plainNew<Menu>, true},
        {"ControlButton", plainNew<ControlButton>, true},
    };
    const OffscreenGL gl(32, 32);
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        const Ref<Node> node = kind.makeOne();
        auto* tintable = dynamic_cast<Tintable*>(node.get());
        EXPECT_EQ(tintable != nullptr, kind.tintable);

        place(node.get(), {4, 4});
        // Going through an empty size first makes the resize to 20 by 10 start from nothing.
        node->setContentSize({0, 0});
        node->setContentSize({20, 10});
        // The byte 0xff never occurs in valid UTF-8, so a label must also cope with broken text.
        if (auto* label = dynamic_cast<Label*>(node.get()))
            label->setString("ab\xff");
        // The fade comes first, so a kind without a colour has to get past it for the scaling to
        // run. Together they take 0.2 seconds, and ten frames of 0.025 give 0.25.
        node->runAction(act::sequence({act::fadeTo(0.1f, 40), act::scaleTo(0.1f, 0)}));
        for (int frame = 0; frame < 10; ++frame)
        {
            node->update(0);
            gl.render(*m_root);
            ActionManager::shared().update(0.025f);
        }
        if (tintable)
        {
            EXPECT_EQ(tintable->getOpacity(), 40);
        }
        EXPECT_FALSE(node->containsWorldPoint({10, 10})) << "scaled to nothing";
        node->removeFromParent();
    }
}

/*
 * Pins down the node tree: drawing order, transforms, entering and leaving the stage, the life of
 * actions and timers, and cascading opacity. Several tests hang Probe nodes under a running scene
 * and let their callbacks change the tree in the middle of a removal. They then compare what was
 * drawn, who exited and which children are still listed.
 */
#include "Engine/actions/Actions.h"
#include "Engine/nodes/Layer.h"
#include "Engine/nodes/Tintable.h"
#include "support/CostGrowth.h"
#include "support/RunningScene.h"

#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using testing::ElementsAre;

namespace
{

// Notes its tag when drawn and counts its exits. The exiting callback runs before the base class
// does its part, so it can alter the tree while this node is still leaving.
struct Probe : Node
{
    void draw() override
    {
        if (drawn)
            drawn->push_back(getTag());
    }
    void onExit() override
    {
        ++exits;
        if (exiting)
            exiting();
        Node::onExit();
    }

    std::vector<int>* drawn = nullptr;
    std::function<void()> exiting;
    int exits = 0;
};

MATCHER_P2(IsNear, x, y, "")
{
    return arg.distanceTo(Point(x, y)) < 0.01f;
}

} // namespace

TEST(NodeTest, DrawsByZThenArrivalWithNegativeZBehindTheParent)
{
    RunningScene scene;
    std::vector<int> drawn;
    Probe* parent = scene.add(make<Probe>());
    parent->drawn = &drawn;
    parent->setTag(0);
    // INT_MAX has to sort last without overflowing, and the two children at 3 keep the order they
    // were added in.
    for (const auto& [z, tag] : {std::pair(INT_MAX, 1), {3, 2}, {-1, 3}, {3, 4}, {7, 5}})
    {
        auto* child = make<Probe>();
        child->drawn = &drawn;
        parent->addChild(child, z, tag);
    }
    // Moved from 7 to 3, it is drawn after 2 and 4, which were there before it.
    parent->getChildByTag(5)->setZOrder(3);

    scene.advance();
    EXPECT_THAT(drawn, ElementsAre(3, 0, 2, 4, 5, 1));
}

TEST(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor)
{
    RunningScene scene;
    Node* node = scene.add(Node::create());
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 200);
    node->setScale(2);
    node->setRotation(90);
    // The point is 50 to the right of the anchor (50, 20). Doubled that is 100, and a clockwise
    // quarter turn points it down: (200, 200 - 100).
    EXPECT_THAT(node->convertToWorldSpace({100, 20}), IsNear(200, 100));
    // The way back: 40 to the right turns into 40 up, is halved to 20 and added to the anchor:
    // (50, 20 + 20).
    EXPECT_THAT(node->convertToNodeSpace({240, 200}), IsNear(50, 40));
    EXPECT_THAT(node->boundingBox().origin, IsNear(160, 100));

    node->setScale(0);
    // A scale of 0 has no inverse, so not even the node's own position may count as inside.
    EXPECT_FALSE(node->containsWorldPoint({200, 200}));

    Layer* layer = scene.add(Layer::create());
    layer->setScale(0.5f);
    // A layer of 1024 by 768, halved about its centre (512, 384).
    EXPECT_EQ(layer->boundingBox(), Rect(256, 192, 512, 384));
}

TEST(NodeTest, AnAdditionalTransformComesAfterTheNodesOwn)
{
    RunningScene scene;
    Node* node = scene.add(Node::create());
    node->setPosition(10, 20);
    node->setScale(2);
    EXPECT_THAT(node->convertToWorldSpace({5, 5}), IsNear(20, 30));

    node->setAdditionalTransform(AffineTransform::translation({100, 0}));
    EXPECT_THAT(node->convertToWorldSpace({5, 5}), IsNear(120, 30));
    node->setAdditionalTransform(AffineTransform::scaling(0.5f, 1));
    // This replaces the translation and acts on (20, 30), the node's own result. Applied before
    // the node's own, it would give (15, 30).
    EXPECT_THAT(node->convertToWorldSpace({5, 5}), IsNear(10, 30));
}

TEST(NodeTest, SurvivesRemovalsDuringAnExit)
{
    RunningScene scene;
    Node* parent = scene.add(Node::create());
    const auto first = makeRef<Probe>();
    const auto second = makeRef<Probe>();
    const auto orphan = makeRef<Probe>();
    for (Probe* child : {first, second, orphan})
        parent->addChild(child);
    // The second child leaves in the middle of its parent's exit, and must neither exit twice nor
    // upset the walk over the children.
    first->exiting = [&] { second->removeFromParent(); };
    // Cuts only the link upwards; the parent still lists this child, hence the count of 2 below.
    orphan->exiting = [&] { orphan->setParent(nullptr); };

    parent->removeFromParent();
    EXPECT_EQ(second->exits, 1);
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(parent->getChildrenCount(), 2);

    // The test has no Ref to the parent: it could still be read after its removal, and this frame
    // lets it go, along with its hold on the children.
    scene.advance();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(orphan->referenceCount(), 1);
}

// All the children leave in one pass, in their order, and one that a callback takes out before its turn leaves then,
// free to be adopted at once.
TEST(NodeTest, AllChildrenLeaveInOrderAndOneTakenOutEarlierLeavesThen)
{
    RunningScene scene;
    Node* parent = scene.add(Node::create());
    Node* other = scene.add(Node::create());
    std::vector<int> exits;
    std::vector<Ref<Probe>> children;
    for (const int tag : {1, 2, 3, 4})
    {
        children.push_back(makeRef<Probe>());
        children.back()->setTag(tag);
        children.back()->exiting = [&exits, tag] { exits.push_back(tag); };
        parent->addChild(children.back());
    }
    // Tag 1 goes first, takes tag 3 out ahead of tag 2 and gives it to another parent, where it is
    // running again at once.
    children[0]->exiting = [&] {
        exits.push_back(1);
        children[2]->removeFromParent();
        other->addChild(children[2]);
    };

    parent->removeAllChildren();
    EXPECT_THAT(exits, ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_EQ(children[2]->getParent(), other);
    EXPECT_TRUE(children[2]->isRunning());
    EXPECT_EQ(children[3]->getParent(), nullptr);

    for (const Ref<Probe>& child : {children[0], children[1]})
        parent->addChild(child);
    // Names tag 2 twice, and tag 3, which now belongs to the other parent: only tag 2 leaves, and
    // only once.
    const std::vector<Ref<Node>> some = {children[1], children[2], children[1]};
    parent->removeChildren(some);
    EXPECT_THAT(exits, ElementsAre(1, 3, 2, 4, 2)) << "the child of another parent is passed over";
    EXPECT_EQ(parent->getChildrenCount(), 1);
    // Tags 1 and 3 are still on the stage, and the scene, declared first, outlives the vectors; a
    // later exit must not write to them.
    for (const Ref<Probe>& child : children)
        child->exiting = nullptr;
}

// Taken out together, each child finds at its exit the siblings still to leave, as it would if they were taken out
// one at a time; those that have left are no longer listed.
TEST(NodeTest, EachLeavingChildStillFindsTheSiblingsThatHaveNotLeft)
{
    RunningScene scene;
    Node* parent = scene.add(Node::create());
    std::vector<std::vector<int>> seen;
    std::vector<Ref<Probe>> children;
    for (const int tag : {1, 2, 3, 4})
    {
        children.push_back(makeRef<Probe>());
        children.back()->setTag(tag);
        children.back()->exiting = [&] {
            std::vector<int> listed;
            for (const Node* sibling : parent->getChildren())
                listed.push_back(sibling->getTag());
            seen.push_back(listed);
        };
        parent->addChild(children.back());
    }
    const std::vector<Ref<Node>> some = {children[3], children[1]};
    parent->removeChildren(some);
    // They leave in the order of the list passed in, tag 4 before tag 2, and a child is already
    // off the parent's list when its own exit runs.
    EXPECT_THAT(seen, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(1, 3)));
    EXPECT_EQ(parent->getChildrenCount(), 2);

    seen.clear();
    parent->removeAllChildren();
    EXPECT_THAT(seen, ElementsAre(ElementsAre(3), testing::IsEmpty()));
    EXPECT_EQ(parent->getChildrenCount(), 0);
    for (const Ref<Probe>& child : children)
        child->exiting = nullptr;
}

// Taken out one at a time from the front, each child moved all the others: 8 x 10^8 moves for 40,000 children.
TEST(NodeTest, TakingManyChildrenOutCostsOnePass)
{
    RunningScene scene;
    const CostGrowth growth = growthWhenDoubled([&scene](int times) {
        Ref<Node> parent = scene.add(Node::create());
        for (int i = 0; i < 20'000 * times; ++i)
        {
            // Some remove themselves again as they exit.
            auto* child = make<Probe>();
            // Holds a plain pointer, since a Ref to the child inside its own callback would keep
            // it alive for good.
            if (i % 2 == 0)
                child->exiting = [child] { child->removeFromParent(); };
            parent->addChild(child);
        }
        return [parent] {
            parent->removeAllChildren();
            parent->removeFromParent();
        };
    });
    // Doubling the children doubles the cost of a single pass but makes quadratic work four times
    // as dear; 3 lies between.
    EXPECT_LT(growth.factor(), 3) << growth;
}

// A child that cut its link while it exited is still listed, but is no part of the tree: when its parent comes back
// on the stage, it is neither entered nor drawn.
TEST(NodeTest, AChildThatCutItsLinkIsNeitherEnteredNorDrawn)
{
    RunningScene scene;
    std::vector<int> drawn;
    const Ref<Node> parent = scene.add(Node::create());
    for (const int tag : {1, 2})
    {
        auto* child = make<Probe>();
        child->drawn = &drawn;
        parent->addChild(child, 0, tag);
    }
    const Ref<Probe> orphan(static_cast<Probe*>(parent->getChildByTag(2)));
    orphan->exiting = [node = orphan.get()] { node->setParent(nullptr); };
    parent->removeFromParent();

    scene->addChild(parent);
    scene.advance();
    EXPECT_THAT(drawn, ElementsAre(1));
    EXPECT_FALSE(orphan->isRunning());
    EXPECT_EQ(parent->getChildrenCount(), 2);

    parent->removeAllChildren();
    EXPECT_EQ(orphan->exits, 1) << "nor exited again when it is taken out";
}

TEST(NodeTest, ActionsAndTimersWaitOutsideTheSceneAndDieWithTheNode)
{
    RunningScene scene;
    const int nodesBefore = Node::liveCount();
    Ref<Node> node = makeRef<Node>();
    int ticks = 0;
    node->runAction(act::moveBy(1, {40, 0}));
    node->schedule("tick", 0, [&](float) { ++ticks; });
    scene.advance();

    for (int visit = 0; visit < 2; ++visit)
    {
        scene->addChild(node);
        scene.advance();
        // Passing false keeps the action and the timer, so the second visit goes on where the
        // first stopped.
        node->removeFromParentAndCleanup(false);
        scene.advance();
    }
    EXPECT_EQ(ticks, 2);
    // 2 of 40 points is 0.05 seconds of the one-second move: the frames on the stage counted,
    // those in between did not.
    EXPECT_THAT(node->getPosition(), IsNear(2, 0));

    node.reset();
    scene.advance();
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST(NodeTest, OpacityReachesChildrenOnlyWhenItCascades)
{
    const auto parent = makeRef<TintedNode>();
    const auto child = makeRef<TintedNode>();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    child->setOpacity(128);
    // 128 * 128 / 255 is 64.25, which ends up as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

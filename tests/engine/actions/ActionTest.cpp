/*
 * Runs actions on nodes of a live scene and checks what they leave behind: positions, scales,
 * turns, colours, camera transforms and the lifetimes of nodes and actions. Time moves only by
 * hand, through an ActionManager's update or through the scene's advance, which drives the shared
 * manager. Callbacks append letters to one string, so that a single comparison shows both their
 * order and their number.
 */
#include "Engine/actions/ActionManager.h"
#include "Engine/actions/Actions.h"
#include "Engine/actions/OrbitCamera.h"
#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Tintable.h"
#include "support/RunningScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::act;

class ActionTest : public testing::Test
{
protected:
    IntervalAction* note(char letter)
    {
        return call([this, letter] { m_calls += letter; });
    }

    RunningScene m_scene;
    // Built from m_scene, so it has to stay declared after it. It does not keep the node alive: a
    // test that removes the node must watch it through a WeakRef.
    TintedNode* m_node = m_scene.add(TintedNode::create());
    std::string m_calls;
};

TEST_F(ActionTest, EachKindPassesItsMidpointAndEndsExactly)
{
    using Reading = float (*)(const TintedNode&);
    const Reading y = [](const TintedNode& node) { return node.getPositionY(); };
    const Reading scale = [](const TintedNode& node) { return node.getScaleY(); };
    const Reading rotation = [](const TintedNode& node) { return node.getRotation(); };
    const Reading opacity = [](const TintedNode& node) -> float { return node.getOpacity(); };
    const Reading green = [](const TintedNode& node) -> float { return node.getColor().g; };
    const struct
    {
        const char* name;
        Ref<IntervalAction> action;
        Reading read;
        // Read at 0.5 s. The spawned moves give 50 from the first and all 20 of the finished
        // second; the curve gives 3/8 * 80 twice, 60; the reversed sequence waits 0.25 s first, so
        // a third of -90 is done.
        float midway;
        float end;
    } cases[] = {
        {"moveTo", moveTo(1, {0, 100}), y, 50, 100},
        {"two moves add up", spawn({moveBy(1, {0, 100}), moveBy(0.5f, {0, 20})}), y, 70, 120},
        {"jumpTo", jumpTo(1, {0, 100}, 30, 1), y, 80, 100},
        {"bezierTo", bezierTo(1, {0, 80}, {0, 80}, {0, 0}), y, 60, 0},
        {"scaleBy reversed", scaleBy(1, 2)->reverse(), scale, 0.75f, 0.5f},
        {"rotateTo the short way", rotateTo(1, 270), rotation, -45, -90},
        {"repeat", repeat(rotateBy(0.25f, 10), 4), rotation, 20, 40},
        {"fadeTo", fadeTo(1, 55), opacity, 155, 55},
        {"tintBy", tintBy(1, 0, -100, 0), green, 205, 155},
        {"easeIn cloned", easeIn(moveBy(1, {0, 100}), 2)->clone(), y, 25, 100},
        {"sequence reversed", sequence({moveBy(0.75f, {0, 90}), delay(0.25f)})->reverse(), y, -30, -90},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        TintedNode* node = m_scene.add(TintedNode::create());
        node->runAction(test.action);
        ActionManager::shared().update(0.5f);
        EXPECT_NEAR(test.read(*node), test.midway, 0.01);
        // 1.1 s in all, past the one second that each case lasts: an overshoot must still land on
        // the end value.
        ActionManager::shared().update(0.6f);
        EXPECT_FLOAT_EQ(test.read(*node), test.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, ASequenceSkipsNoStepInALongFrameAndMayRemoveItsNode)
{
    const WeakRef<Node> node = m_node;
    m_node->runAction(sequence({}));
    // The null step is passed over, and the step after the removal still runs, though the node's
    // other action, x, does not.
    m_node->runAction(sequence({note('a'), delay(0.1f), repeat(note('b'), 2), nullptr,
                                callWithNode([](Node* target) { target->removeFromParent(); }), note('c')}));
    m_node->runAction(note('x'));
    drainAutoreleasePool();
    EXPECT_EQ(m_calls, "");

    ActionManager::shared().update(5);
    EXPECT_EQ(m_calls, "abbc");
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(ActionTest, RepeatForeverKeepsTimeUntilItIsStoppedByTag)
{
    m_node->runAction(repeatForever(sequence({delay(0.06f), note('a')})))->setTag(-7);
    // Ten rounds of 0.06 s. Time left over when a round ends within a frame has to carry into the
    // next, or fewer would fit.
    m_scene.advance(0.6f);
    m_node->stopActionByTag(-7);
    m_scene.advance(0.6f);
    EXPECT_EQ(m_calls.size(), 10u);
}

TEST_F(ActionTest, ASubclassMaySetItsDurationAsItStartsAndDiesWhenStopped)
{
    struct Late : IntervalAction
    {
        void startWithTarget(Node* target) override
        {
            IntervalAction::startWithTarget(target);
            // Set only now, so the duration has to be read after the start, not when the action is
            // handed over.
            setDuration(1);
        }
    };
    const WeakRef<Action> action = m_node->runAction(make<Late>());
    m_scene.advance(0.5f);
    // Without this the last check would also pass for an action that had ended by itself.
    ASSERT_NE(action.get(), nullptr);
    m_node->stopAllActions();
    EXPECT_EQ(action.get(), nullptr);
}

TEST_F(ActionTest, AnotherManagerSetsThePaceAndKeepsForeignNodesAlive)
{
    const auto manager = makeRef<ActionManager>();
    m_node->setActionManager(manager);
    m_node->runAction(moveTo(1, {100, 0}));
    const WeakRef<Node> foreign = Node::create();
    manager->addAction(delay(1), foreign, /*paused*/ false);

    // Moves the shared manager only, so the node's move has not begun: x is 50 after the next half
    // second, not 100.
    m_scene.advance(1);
    manager->update(0.5f);
    EXPECT_EQ(m_node->getPositionX(), 50);
    EXPECT_NE(foreign.get(), nullptr);
    manager->update(0.5f);
    EXPECT_EQ(foreign.get(), nullptr);
}

TEST_F(ActionTest, AnOrbitingCameraSeesTheNodesPlaneTurned)
{
    // Seen from the angle a off the normal, a length across the tilt shrinks to cos(a); from behind it is mirrored.
    const struct
    {
        // angleZ is the tilt and angleX turns the axis it goes about: 60 halves the width at
        // angleX 0 and the height at 90. A negative radius looks from behind, and a zero one gives
        // the identity.
        float radius, angleZ, angleX;
        AffineTransform expected;
    } cases[] = {
        {1, 0, 0, {}},
        {1, 60, 0, {0.5f, 0, 0, 1, 0, 0}},
        {1, -60, 0, {0.5f, 0, 0, 1, 0, 0}},
        {1, 90, 0, {0, 0, 0, 1, 0, 0}},
        {1, 60, 90, {1, 0, 0, 0.5f, 0, 0}},
        {1, 90, 90, {1, 0, 0, 0, 0, 0}},
        {1, 180, 0, {-1, 0, 0, 1, 0, 0}},
        {-1, 0, 0, {-1, 0, 0, 1, 0, 0}},
        {0, 0, 0, {}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.radius << " " << test.angleZ << " " << test.angleX);
        const AffineTransform view = orbitView(test.radius, test.angleZ, test.angleX);
        for (const auto& [got, want] : {std::pair(view.a, test.expected.a), std::pair(view.b, test.expected.b),
                                        std::pair(view.c, test.expected.c), std::pair(view.d, test.expected.d)})
            EXPECT_NEAR(got, want, 1e-6);
        EXPECT_EQ(view.tx, 0);
        EXPECT_EQ(view.ty, 0);
    }
}

TEST_F(ActionTest, APageTurnsEdgeOnAboutItsAnchorAndBack)
{
    m_node->setContentSize({100, 40});
    m_node->setAnchorPoint({0.5f, 0.5f});
    m_node->setPosition(300, 200);
    m_node->setScale(2);
    // Angles come as a start and a change: 0 by 90 here, and later -90 by 90 to end face-on.
    m_node->runAction(sequence({orbitCamera(0.25f, 1, 0, 0, 90, 0, 0), note('a')}));

    m_scene.advance(0.125f);
    // Half way, at 45 degrees: 200 points wide, seen at cos 45, about the anchor; the height is untouched.
    EXPECT_NEAR(m_node->worldBoundingBox().size.width, 200 * std::sqrt(0.5f), 0.01);
    EXPECT_NEAR(m_node->worldBoundingBox().centre().x, 300, 0.01);
    EXPECT_FLOAT_EQ(m_node->worldBoundingBox().size.height, 80);

    m_scene.advance(0.125f);
    EXPECT_EQ(m_calls, "a");
    EXPECT_EQ(m_node->worldBoundingBox().size.width, 0) << "the page stays edge-on";
    // Even the anchor, which the turn leaves in place, is not inside a page without width.
    EXPECT_FALSE(m_node->containsWorldPoint({300, 200}));

    m_node->runAction(orbitCamera(0.25f, 1, 0, -90, 90, 0, 0));
    m_scene.advance(0.125f);
    // The middle of the right edge is still right of the anchor, at about 371.
    EXPECT_GT(m_node->convertToWorldSpace({100, 20}).x, 300) << "it turns in unmirrored";
    m_scene.advance(0.125f);
    EXPECT_EQ(m_node->getCameraTransform(), AffineTransform());
    EXPECT_EQ(m_node->worldBoundingBox(), Rect(200, 160, 200, 80));
    EXPECT_TRUE(m_node->containsWorldPoint({390, 230}));
}

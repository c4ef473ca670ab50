/*
 * Plays the timelines of one small layout on a running scene and checks what they do to its sprite
 * and which events they report. The fixture's constructor reads the layout and makes one object
 * both owner and listener of its player. Cues, sounds and completions all end up in that object's
 * log, so a single string shows what was heard and in which order. Time passes only when a test
 * advances the scene or updates an action manager.
 */
#include "Engine/layout/TimelinePlayer.h"

#include "Engine/actions/ActionManager.h"
#include "Engine/graphics/Image.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "LayoutFixture.h"

using namespace engine;

namespace
{

constexpr const char* kFigure = R"(
    <CCNode size="200,200"><CCSprite name="body" frame="1.png" pos="10,10" rotation="5"/></CCNode>
    <timeline name="walk" duration="9"/>
    <timeline name="wind up" next="walk">
      <track node="body" move="0:0,0 in; 1:100,0" opacity="0:255; 1:55"/>
      <track node="absent" scale="2"/>
      <call at="0.5" name="hit:a,b"/><call at="0.5" name="unresolved"/><sound at="0.75" file="swing.wav"/>
    </timeline>
    <timeline name="walk" duration="0.3" next="walk"><track node="body" frames="{2..4}.png"/></timeline>
    <timeline name="pose"><track node="body" pos="50%,100%"/></timeline>)";

struct Owner : Object, TimelineCallbackResolver, TimelineListener
{
    Callback resolveTimelineCallback(const std::string& name) override
    {
        // An empty callback stands for a cue nobody handles; the run goes on past it.
        if (name == "unresolved")
            return {};
        return [this, name](Node*) { note(name); };
    }
    void onTimelineCompleted(const char* name) override { note(name); }

    void note(const std::string& event)
    {
        log += event + ';';
        // Runs after the event is logged, so a test can stop or remove the tree from inside a
        // callback.
        reaction();
    }

    std::string log;
    std::function<void()> reaction = [] {};
};

} // namespace

class TimelinePlayerTest : public LayoutFixture
{
protected:
    TimelinePlayerTest()
    {
        // A frame is told by its width.
        for (int width = 1; width <= 4; ++width)
            Image(width, 1).savePng(m_content.path() + std::to_string(width) + ".png");
        TimelinePlayer::setSoundPlayer([this](const std::string& sound) { m_owner->log += sound + ';'; });

        // The images must exist by now, as the layout names 1.png.
        m_root = m_scene.add(read(kFigure));
        m_body = static_cast<Sprite*>(m_members.at("body"));
        m_player = TimelinePlayer::of(m_root);
        m_player->setOwner(m_owner);
        m_player->setListener(m_owner);
    }

    // Initialised before the constructor's body reads the layout, so the figure's nodes are not in
    // this count.
    const int m_nodesBefore = Node::liveCount();
    Ref<Owner> m_owner = makeRef<Owner>();
    Node* m_root = nullptr;
    Sprite* m_body = nullptr;
    TimelinePlayer* m_player = nullptr;
};

TEST_F(TimelinePlayerTest, PlaysKeysAndCuesThenFollowsItsChain)
{
    ASSERT_TRUE(m_player->run("wind up"));
    EXPECT_FALSE(m_player->run("fly"));
    m_scene.advance(0.5f);
    // The move adds to the laid out x of 10, and eased in it has covered a quarter of 100 by half
    // time: 10 + 25.
    EXPECT_NEAR(m_body->getPositionX(), 35, 0.01);
    EXPECT_EQ(m_body->getOpacity(), 155);

    m_scene.advance(0.5f);
    EXPECT_STREQ(m_player->getRunningName(), "walk");
    // The chained timeline shows its first frame in the very step that ends "wind up"; the last 2
    // is its second round.
    for (const float width : {2, 3, 4, 2})
    {
        EXPECT_EQ(m_body->getContentSize().width, width);
        m_scene.advance(0.1f);
    }
    EXPECT_EQ(m_owner->log, "hit:a,b;swing.wav;wind up;walk;");
}

TEST_F(TimelinePlayerTest, ARunRestoresWhatOthersAnimateAndLeavesTheRestAlone)
{
    m_player->run("walk");
    m_player->run("wind up");
    m_scene.advance(0.25f);
    m_body->setRotation(40);

    // Position comes from the pose, 50% and 100% of 200. Opacity and frame return to their laid
    // out values, while rotation, which no timeline animates, keeps 40. The interrupted runs
    // report no completion.
    m_player->run("pose");
    EXPECT_EQ(m_body->getPosition(), Point(100, 200));
    EXPECT_EQ(m_body->getOpacity(), 255);
    EXPECT_EQ(m_body->getContentSize().width, 1);
    EXPECT_EQ(m_body->getRotation(), 40);
    EXPECT_EQ(m_owner->log, "");

    m_scene.advance(1);
    EXPECT_EQ(m_owner->log, "pose;");
    EXPECT_EQ(m_player->getRunningName(), nullptr);
}

TEST_F(TimelinePlayerTest, BlendsIntoATimelineAtThePaceOfTheNodesManager)
{
    const auto manager = makeRef<ActionManager>();
    m_body->setActionManager(manager);
    m_player->run("pose", 2);
    m_scene.advance(1);
    EXPECT_EQ(m_body->getPosition(), Point(10, 10));
    // Half of the two second blend: x is (10 + 100) / 2 and y is (10 + 200) / 2.
    manager->update(1);
    EXPECT_EQ(m_body->getPosition(), Point(55, 105));
}

TEST_F(TimelinePlayerTest, StoppingTheRootSilencesEvenCuesOfTheSameFrame)
{
    m_owner->reaction = [this] { m_root->stopAllActions(); };
    m_player->run("wind up");
    // One step spans both cues, the sound and the end, so whatever follows the first cue would be
    // logged if stopping did not take effect at once.
    ActionManager::shared().update(5);
    EXPECT_EQ(m_owner->log, "hit:a,b;");
}

TEST_F(TimelinePlayerTest, TheListenerMayRemoveALoopingTreeWhichThenLeaksNothing)
{
    // Removed without cleanup, so the removal itself does not stop the looping actions.
    m_owner->reaction = [this] { m_root->removeFromParentAndCleanup(false); };
    m_player->run("walk");
    m_scene.advance(1);
    EXPECT_EQ(m_owner->log, "walk;");
    EXPECT_EQ(Node::liveCount(), m_nodesBefore);
    EXPECT_EQ(m_owner->referenceCount(), 1);
}

TEST_F(TimelinePlayerTest, ANodeThatListensToItsOwnTreeIsNotKeptAliveByIt)
{
    struct Bar : Node, TimelineListener
    {
        void onTimelineCompleted(const char*) override {}
    };
    Bar* bar = m_scene.add(make<Bar>());
    const Ref<TimelinePlayer> player = m_player;
    m_root->removeFromParent();
    // The listener now holds the tree whose player points back at it; an owning pointer there
    // would close a cycle.
    bar->addChild(m_root);
    player->setListener(bar);

    bar->removeFromParent();
    m_scene.advance();
    EXPECT_EQ(Node::liveCount(), m_nodesBefore);
    // The player outlives its nodes through the local reference, and a run then starts nothing.
    player->run("walk");
    EXPECT_EQ(player->getRunningName(), nullptr);
}

TEST_F(TimelinePlayerTest, ResolvesCuesAtEachRunAgainstTheOwnerOfThatMoment)
{
    // Run twice in one frame: only the second run's cues are heard.
    m_player->run("wind up");
    m_player->run("wind up");
    // 0.6 lies past the cues at 0.5 but before the sound at 0.75.
    m_scene.advance(0.6f);
    EXPECT_EQ(m_owner->log, "hit:a,b;");

    const auto other = makeRef<Owner>();
    m_player->setOwner(other);
    m_player->run("wind up");
    m_owner->log.clear();
    m_scene.advance(0.6f);
    EXPECT_EQ(other->log, "hit:a,b;");
    EXPECT_EQ(m_owner->log, "");

    // Clearing the owner leaves the listener set, so the completion still reaches the first
    // owner's log.
    m_player->setOwner(nullptr);
    other->log.clear();
    m_owner->log.clear();
    m_player->run("wind up");
    m_scene.advance(1);
    EXPECT_EQ(other->log, "");
    EXPECT_EQ(m_owner->log, "swing.wav;wind up;") << "without an owner only the listener hears";
}

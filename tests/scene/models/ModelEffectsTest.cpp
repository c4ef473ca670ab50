/*
 * Runs effects, projectiles, raised texts and log messages on a battle map and checks when they
 * end, where they stand and what they leave behind. Effects come straight from a config, from
 * CSceneEffectManager by ID, or through a model, which gives back a handle that stopEffect takes.
 * Time passes only through advance, so each test places its checks before and after a known
 * moment. The ends of effects are counted by a callback in the fixture, and the newest node of a
 * map layer is found as its last child.
 */
#include "ModelTest.h"

#include "Engine/base/Log.h"
#include "data/battle/EffectConfigManager.h"
#include "scene/effects/CAnimatedTextEffect.h"
#include "scene/effects/CNormalSceneEffect.h"
#include "scene/effects/CSceneEffectManager.h"
#include "scene/models/CBulletAction.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/widgets/CUINode.h"

using engine::Node;
using engine::Point;

namespace
{

constexpr const char* kTower = "building/b_cannon.ccbi";

class ModelEffects : public ModelTest
{
protected:
    // Runs the effect on the stage, and counts its finishes.
    ISceneEffectPtr play(const ISceneEffectPtr& effect)
    {
        // The callback is set before the effect enters the scene, so no later finish is missed. It
        // captures the fixture, and so must not be called after the test is over.
        effect->getCallBack() = [this](ISceneEffect*) { ++m_finishes; };
        return m_scene.add(effect.get());
    }

    // Shared by all effects of a test: two that are played together add to the same count, and a
    // loop over cases has to reset it.
    int m_finishes = 0;
};

} // namespace

// The first chain lasts 0.2 + 0.2 = 0.4 s, so it is running at 0.3 s and over at 0.6 s. In the
// second nothing plays by itself, and the 0.4 s of the last timeline count, not the 9 s of the
// first. In the third, b and c lead to each other, so there is no last timeline and the effect
// never ends by itself.
TEST_F(ModelEffects, AnEffectEndsWithTheLastTimelineOfItsChain)
{
    struct Case
    {
        const char* timelines;
        bool ends;
    };
    int number = 0;
    for (
        const Case& each : {
            Case{R"(<timeline name="a" duration="0.2" next="b" autoplay="true"/><timeline name="b" duration="0.2"/>)",
                 true},
            {R"(<timeline name="a" duration="9"/><timeline name="b" duration="0.4"/>)", true},
            {R"(<timeline name="a" duration="0.1" next="b" autoplay="true"/><timeline name="b" duration="0.1" next="c"/>
                 <timeline name="c" duration="0.1" next="b"/>)",
             false},
        })
    {
        EffectConfig config;
        config.file = addLayout(numbered("effect", ++number), std::string("<CCNode/>") + each.timelines);
        const ISceneEffectPtr effect = play(engine::makeRef<CNormalSceneEffect>(config));
        m_finishes = 0;
        effect->start();
        advance(0.3f);
        EXPECT_EQ(m_finishes, 0) << number;
        advance(0.3f);
        // The bool counts as 1 or 0 here, so a chain that ends must have finished exactly once and
        // the circular one not at all.
        EXPECT_EQ(m_finishes, each.ends) << number;

        effect->removeFromParent();
        // The total is 1 in all three cases: the removal adds the finish of the circular chain,
        // and adds none to a chain that had already ended.
        EXPECT_EQ(m_finishes, 1) << "leaving the scene finishes it, once";
    }
}

// A layer that goes off the stage with its map finishes the effects in it, once, and keeps them: each has only cut its
// link to the layer. Back on the stage, the layer neither starts nor draws them again.
TEST_F(ModelEffects, AnEffectThatLeavesTheStageWithItsLayerStaysInTheLayer)
{
    EffectConfig config;
    config.file = addLayout("looping", R"(<CCNode/><timeline name="a" duration="0.1" next="b" autoplay="true"/>
        <timeline name="b" duration="0.1" next="a"/>)");
    Node* map = m_scene.add(Node::create());
    Node* layer = Node::create();
    map->addChild(layer);
    const ISceneEffectPtr effect = engine::makeRef<CNormalSceneEffect>(config);
    effect->getCallBack() = [this](ISceneEffect*) { ++m_finishes; };
    layer->addChild(effect);
    effect->start();
    // Half a second is five timelines of 0.1 s, enough to show that the circle of a and b does not
    // end by itself.
    advance(0.5f);
    ASSERT_EQ(m_finishes, 0);

    // Keeps the map alive once its parent lets go of it, since it is put back on the stage below.
    const engine::Ref<Node> kept(map);
    map->removeFromParent();
    EXPECT_EQ(m_finishes, 1);
    EXPECT_TRUE(effect->isDone());
    EXPECT_EQ(effect->getParent(), nullptr);
    // The link is cut on one side only: the effect has no parent, yet the layer still lists it.
    // Code that walks the children of a layer can therefore meet nodes whose getParent is null.
    ASSERT_EQ(layer->getChildrenCount(), 1);
    EXPECT_EQ(layer->getChildren().front(), effect.get());

    m_scene.add(map);
    advance(0.5f);
    EXPECT_FALSE(effect->isRunning());
    EXPECT_EQ(m_finishes, 1);
    effect->stop();
    EXPECT_EQ(layer->getChildrenCount(), 1) << "a finishing step of its own leaves it there too";
}

TEST_F(ModelEffects, AParticleEffectEndsWithItsParticlesOrWhenStopped)
{
    CSceneEffectManager* effects = CSceneEffectManager::sharedManager();
    // An ID that the table lacks gives an empty pointer, so callers have to test the result.
    EXPECT_FALSE(effects->GetEffectByID(999));
    const ISceneEffectPtr stopped = play(effects->GetEffectByID(kSparkle));
    const ISceneEffectPtr left = play(effects->GetEffectByID(kSparkle));
    // Effects made one after the other get consecutive IDs. The landing test below relies on this
    // when it looks for the blast under the arrow's ID plus one.
    EXPECT_EQ(left->getID(), stopped->getID() + 1);

    stopped->stop();
    // A stop finishes the effect at once, with no time passing. The other one needs the two
    // seconds that follow for its particles to run out, and then leaves its parent without being
    // told.
    EXPECT_EQ(m_finishes, 1);
    advance(2);
    EXPECT_EQ(m_finishes, 2);
    EXPECT_FALSE(left->getParent());
}

TEST_F(ModelEffects, AModelPlaysSixOfAKindAtTheMost)
{
    const auto tower = place<CBuildModel>(kTower);
    unsigned last = 0;
    for (int count = 0; count < 6; ++count)
        last = tower->playEffect(kLoopingAura, eEffectType::Buff);
    // The seventh is refused with handle 0, which stands for no effect. A different effect still
    // plays, so the limit is not on all effects of the model together.
    EXPECT_EQ(tower->playEffect(kLoopingAura, eEffectType::Buff), 0u);
    EXPECT_NE(tower->playEffect(kHit, eEffectType::HitRandom), 0u);

    EXPECT_TRUE(tower->stopEffect(last));
    // A handle is spent after its first stop. That stop also frees a place, so the next aura is
    // accepted again.
    EXPECT_FALSE(tower->stopEffect(last));
    EXPECT_NE(tower->playEffect(kLoopingAura, eEffectType::Buff), 0u);
    // A ground effect with the same ID starts although six auras are playing on the model.
    EXPECT_TRUE(tower->stopEffect(tower->playGroundEffect(kLoopingAura, 40, 40)));

    // Lifting the building takes its effects off the stage: they finish and stay behind, cut off from their node.
    tower->setFloat(true);
    // Six auras were started, one was stopped and one took its place, which leaves six. The hit
    // effect is not among them, and the ground effect was stopped.
    ASSERT_EQ(tower->getMember("buff")->getChildrenCount(), 6);
    for (const Node* effect : tower->getMember("buff")->getChildren())
    {
        // The children are read without advancing the clock, so the effects were cut off within
        // setFloat itself.
        EXPECT_EQ(effect->getParent(), nullptr);
        EXPECT_FALSE(effect->isRunning());
    }
}

TEST_F(ModelEffects, ABulletFliesAParabolaAndTurnsAlongIt)
{
    const engine::Ref<Node> bullet = m_scene.add(Node::create());
    // The 200 is the downward acceleration. To cover 100 points on the level in 1 s the bullet
    // starts with 100 a second forward and 200 x 1 / 2 = 100 a second up, which is 45 degrees of
    // climb, or -45 as a rotation. At 0.5 s its height is 100 x 0.5 - 200 x 0.25 / 2 = 25.
    bullet->runAction(engine::make<CBulletAction>(Point(0, 0), Point(100, 0), 1.0f, 200.0f, bullet));
    // The rotation is right as soon as the action is run, before any time has passed, so the first
    // picture already shows the bullet turned.
    EXPECT_NEAR(bullet->getRotation(), -45, 0.1f);
    advance(0.5f);
    EXPECT_NEAR(bullet->getPosition().distanceTo({50, 25}), 0, 0.01f);
    // The clock now stands at 1.1 s, past the end of the flight: the bullet must stop at its
    // target and not fly on.
    advance(0.6f);
    EXPECT_NEAR(bullet->getPosition().distanceTo({100, 0}), 0, 0.01f);
    EXPECT_NEAR(bullet->getRotation(), 45, 2);

    // Rotations run clockwise, so up is -90 and down is 90. Straight left could be either 180 or
    // -180, and the exact comparison fixes it at -180.
    EXPECT_EQ(CBulletAction::flightRotation({-100, 0}), -180);
    EXPECT_EQ(CBulletAction::flightRotation({0, 5}), -90);
    EXPECT_EQ(CBulletAction::flightRotation({0, -5}), 90);
}

TEST_F(ModelEffects, AProjectileLandsThoughItsShooterHasGone)
{
    // A flight of 0 ms has to land as well, and must not divide by its duration or skip the blast.
    for (const int flightTimeMs : {500, 0})
    {
        auto tower = place<CBuildModel>(kTower);
        ProjectileModelParam shot{.toX = 30, .toY = 50, .flightTimeMs = flightTimeMs, .landingEffectId = kBlast};
        const unsigned arrow = tower->setProjectileEffect(kArrow, shot, nullptr);
        // Destroys the model while its arrow is still to land, so the flight and the landing must
        // not reach back to the shooter.
        tower.reset();
        advance(static_cast<float>(flightTimeMs) / 1000 + 0.05f);

        const ISceneEffectPtr blast = SceneManager::GetInstance()->GetBattleScene()->GetSceneEffect(arrow + 1);
        ASSERT_TRUE(blast);
        EXPECT_LT(blast->getPosition().distanceTo(m_map->GetMapPositionByCell(0, 30, 50, true)), 2);
        // The arrow has left the Effect level, and the blast, which does exist, is not on that
        // level either.
        EXPECT_EQ(layer(eMapContentLevel::Effect).getChildrenCount(), 0);
    }
}

TEST_F(ModelEffects, AProjectileStandsAtItsMuzzleFromTheStart)
{
    const auto tower = place<CBuildModel>(kTower);
    ProjectileModelParam shot{.toX = 30, .toY = 50, .flightTimeMs = 500, .fromNode = eEffectType::Fire};
    tower->setProjectileEffect(kArrow, shot, nullptr);

    const Node& effects = layer(eMapContentLevel::Effect);
    // The origin of the "fire" node, taken through world space into the space of the layer, since
    // the arrow is a child of the layer and not of the tower.
    const Point muzzle = effects.convertToNodeSpace(tower->getMember("fire")->convertToWorldSpace({}));
    const Node& arrow = *effects.getChildren().back();
    EXPECT_LT(arrow.getPosition().distanceTo(muzzle), 0.01f);
    // The order in the layer follows the height. The factor keeps fractions of a point apart when
    // the product is cut to a whole number: 10.3 gives 21094 and 10.4 gives 21299.
    EXPECT_EQ(arrow.getZOrder(), static_cast<int>(muzzle.y * 2048));
}

TEST_F(ModelEffects, ABeamReachesItsTarget)
{
    const auto tower = place<CBuildModel>(kTower);
    const auto target = place<CBuildModel>(kTower, 30, 50);
    ProjectileModelParam shot{.fromNode = eEffectType::Fire, .toNode = eEffectType::Buff};
    // A beam needs a model to end at: with no target nothing is started and the handle is 0.
    EXPECT_EQ(tower->setProjectileEffect(kBeam, shot, nullptr), 0u);
    const unsigned handle = tower->setProjectileEffect(kBeam, shot, target.get());

    const Node& beam = *layer(eMapContentLevel::Effect).getChildren().back();
    // The far end lies one content width along the beam's own x axis, measured from its anchor
    // point, so this checks both its length and its direction.
    const Point tip = beam.convertToWorldSpaceAR({beam.getContentSize().width, 0});
    EXPECT_LT(tip.distanceTo(target->getMember("buff")->convertToWorldSpace({})), 0.1f);
    EXPECT_TRUE(tower->stopEffect(handle));
}

// A raised text leaves when its "normal" timeline ends. One that has no such timeline, or no layout, stays raised.
TEST_F(ModelEffects, RaisedTextsLeaveWhenTheirNormalTimelineEnds)
{
    const auto tower = place<CBuildModel>(kTower);
    const Node& texts = layer(eMapContentLevel::Info);
    const std::string still = addLayout("still", R"(<CCNode><heading text=""/></CCNode>)");
    const std::string other =
        addLayout("other", R"(<CCNode><heading text=""/></CCNode><timeline name="rise" duration="0.2"/>)");
    const int before = texts.getChildrenCount();

    tower->raiseText("-12", nullptr);
    tower->raiseTextWithEffect("no_such.ccbi", "-12", nullptr);
    tower->raiseTextWithEffect(still.c_str(), "-12", nullptr);
    tower->raiseTextWithEffect(other.c_str(), "-12", nullptr);
    // Each call adds one text, even the one whose layout does not exist. After two seconds only
    // the first, raised with the default layout, has gone.
    EXPECT_EQ(texts.getChildrenCount(), before + 4);
    advance(2);
    EXPECT_EQ(texts.getChildrenCount(), before + 3);
    for (const Node* text : texts.getChildren())
    {
        // The text without a layout has no children, so front must not be called on it.
        if (text->getChildrenCount() > 0)
        {
            EXPECT_TRUE(text->getChildren().front()->isVisible());
        }
    }
}

// The text effect does not move itself: its model puts it at the point of its info node.
TEST_F(ModelEffects, ARaisedTextIsPlacedByItsModel)
{
    const TextInfo* style = TextConfigManager::singleton()->getConfig("no such tid");
    const engine::Ref<CAnimatedTextEffect> alone(
        CAnimatedTextEffect::raiseOne("resource/building/e_b_head_num.ccbi", "-7", *style, {100, 50}));
    // The point given to raiseOne does not become the position of the node.
    EXPECT_EQ(alone->getPosition(), Point(0, 0));

    const auto tower = place<CBuildModel>(kTower);
    const Node& texts = layer(eMapContentLevel::Info);
    tower->raiseText("-12", nullptr);
    ASSERT_GT(texts.getChildrenCount(), 0u);
    const Point expected = texts.convertToNodeSpace(tower->getInfoNode()->convertToWorldSpace({}));
    EXPECT_LT(texts.getChildren().back()->getPosition().distanceTo(expected), 0.01f);
}

// Only a file that ends exactly in ".ccbi" or ".plist" makes an effect. One that has finished finishes again when it
// is stopped, so that its owner hears of it whatever state it kept.
TEST_F(ModelEffects, TheFilesExtensionChoosesTheEffectAndAStopAlwaysFinishes)
{
    const std::string loop =
        addLayout("loop", R"(<CCNode/><timeline name="a" duration="0.1" next="a" autoplay="true"/>)");
    m_content.write("resource/xml/effect.xml", R"(<effects>
        <e ID="901" File="fx/a.CCBI"/><e ID="902" File="fx/a.png"/><e ID="903" File="fx.ccbi/a"/>
        <e ID="904" File="noextension"/><e ID="905" File=")" +
                                                   loop + R"("/></effects>)");
    // Reads the table again, so it has to come after the new effect.xml is written and before the
    // first effect is asked for.
    EffectConfigManager::singleton()->initialize();
    CSceneEffectManager* effects = CSceneEffectManager::sharedManager();
    // In turn: the extension in capitals, another extension, ".ccbi" in the name of a folder, and
    // no extension at all.
    for (const int id : {901, 902, 903, 904})
        EXPECT_FALSE(effects->GetEffectByID(id)) << id;

    const ISceneEffectPtr looping = play(effects->GetEffectByID(905));
    advance(1);
    EXPECT_EQ(m_finishes, 0);
    looping->stop();
    looping->stop();
    EXPECT_EQ(m_finishes, 2);
    // A new ID also clears the finished state, which makes the effect fit for another run.
    looping->renewID();
    EXPECT_FALSE(looping->isDone());
}

// A raised text is read with the engine's own node kinds, not the widgets of the dialogs, and still shows its text.
TEST_F(ModelEffects, ARaisedTextIsMadeOfTheEnginesOwnNodes)
{
    const TextInfo* style = TextConfigManager::singleton()->getConfig("no such tid");
    const engine::Ref<CAnimatedTextEffect> text(
        CAnimatedTextEffect::raiseOne("resource/building/e_b_head_num.ccbi", "-12", *style, {}));
    std::vector<engine::LabelBMFont*> labels;
    std::vector<Node*> others;
    std::function<void(Node&)> collect = [&](Node& node) {
        for (Node* child : node.getChildren())
        {
            // The search does not go below a label, so the nodes inside it are not collected. A
            // std::function is used because the lambda calls itself by name.
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child))
                labels.push_back(label);
            else
                others.push_back(child), collect(*child);
        }
    };
    collect(*text);
    ASSERT_EQ(labels.size(), 1u);
    // The cast in the search would also accept a widget derived from the engine's label, so that
    // case is ruled out here.
    EXPECT_EQ(dynamic_cast<CUILabelBMFont*>(labels[0]), nullptr);
    EXPECT_EQ(labels[0]->getString(), "-12");
    for (Node* node : others)
        EXPECT_EQ(dynamic_cast<CUINode*>(node), nullptr);
}

TEST_F(ModelEffects, AnEffectFliesToAControlOfAnOpenDialog)
{
    const auto tower = place<CBuildModel>(kTower);
    // The dialog does not exist yet, so there is no control to fly to, and the call only has to
    // return.
    tower->doUIMoveEffect(kRage, eEffectType::Buff, "hud", "m_pRage");

    static auto* hud =
        new PlainDialog(addLayout("hud", R"(<group><CCNode name="m_pRage" pos="100,60" size="40,20"/></group>)"));
    hud->showUI(true);
    tower->doUIMoveEffect(kRage, eEffectType::Buff, "hud", "m_pRage");
    // The reference keeps the orb alive after it leaves the dialog, so that its parent can still
    // be asked for at the end.
    const engine::Ref<Node> orb = hud->getRootNode()->getChildren().back();
    advance(0.85f);
    // The target is the middle of the control, not its corner: 100 + 40 / 2 = 120 and 60 + 20 / 2
    // = 70.
    EXPECT_LT(orb->getPosition().distanceTo({120, 70}), 0.1f);
    advance(0.2f);
    EXPECT_FALSE(orb->getParent());
}

// The rage ghost asks for its dialog and control at every hit: a dialog that is not open, or a control that it lacks,
// is named once however many hits ask.
TEST_F(ModelEffects, AnAbsentDialogOrControlIsNamedOnceHoweverManyHitsAskForIt)
{
    const auto tower = place<CBuildModel>(kTower);
    static auto* panel =
        new PlainDialog(addLayout("ghost_panel", R"(<group><CCNode name="m_pHere" pos="10,10" size="4,4"/></group>)"));
    panel->showUI(true);
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    for (int hit = 0; hit < 500; ++hit)
    {
        tower->doUIMoveEffect(kRage, eEffectType::Buff, "ghost_hud_never_open", "m_pRage");
        tower->doUIMoveEffect(kRage, eEffectType::Buff, "ghost_panel", "m_pNotHere");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);
    for (const std::string named : {"ui 'ghost_hud_never_open' not found", "controller 'm_pNotHere' not found"})
    {
        // Must be checked as well as the next line: if the message were absent, find and rfind
        // would both give npos and compare equal.
        EXPECT_NE(log.find(named), std::string::npos) << log;
        EXPECT_EQ(log.find(named), log.rfind(named)) << named;
    }
}

// Each unit of a battle is shown with its shadow as it comes on: models whose file has none, as every unit of a kind
// that the tables lack, say so once, not once for each unit.
TEST_F(ModelEffects, AModelWithoutItsShadowIsNamedOnceForAllItsUnits)
{
    const std::string bare = addLayout("bare_model", R"(<group><CCNode name="body" size="4,4"/></group>)");
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    for (int unit = 0; unit < 200; ++unit)
    {
        // Each model is destroyed at the end of its round, so the memory of what has been named
        // cannot be kept in the model.
        const auto model = place<CHeroModel>(bare);
        model->setVisible(true);
        model->setNodeVisible("shadow", true);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);
    const std::string named = "safeVisible ,pNode is NULL";
    EXPECT_NE(log.find(named), std::string::npos) << log.substr(0, 2000);
    EXPECT_EQ(log.find(named), log.rfind(named));
}

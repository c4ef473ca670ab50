/*
 * Places soldiers and heroes on a map and checks what they show: the timeline and mirroring for an
 * angle, the order in which they cover each other, their bars and labels, and the effects that
 * carry the body away. Unlike the building tests, each test here places its own figures, because
 * the layout, cell and flags differ. Results are read from the nodes of the model, and time passes
 * through advance(). Several tests make the same call twice, or on a model without a usable
 * layout, to show that nothing piles up or breaks.
 */
#include "ModelTest.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/loaders/CActionManagerForModel.h"

using engine::Node;
using engine::toRadians;

namespace
{

constexpr const char* kSoldier = "army/s_swordsman.ccbi";
constexpr const char* kHero = "hero/h_aldric.ccbi";

using FigureModel = ModelTest;

} // namespace

TEST_F(FigureModel, AnglesChooseATimelineAndMirrorTheLeftHalf)
{
    struct Case
    {
        float degrees;
        const char* timeline;
        float mirror;
    };
    const auto figure = place<CFigureModel>(kSoldier);
    figure->changeFace("run", IModel::kKeepDirection);

    // Three timelines serve six directions. From 90 to 180 degrees they are mirrored, from 270 to
    // 360 they play as drawn. Whole turns do not count: -45 equals 315, and 810 - 720 = 90.
    for (const Case& each : {Case{90, "run_1", -1},
                             {360, "run_1", 1},
                             {135, "run_2", -1},
                             {180, "run_3", -1},
                             {270, "run_3", 1},
                             {315, "run_2", 1},
                             {-45, "run_2", 1},
                             {810, "run_1", -1}})
    {
        figure->setDirection(toRadians(each.degrees));
        EXPECT_EQ(playing(figure->getRootNode()), each.timeline) << each.degrees;
        EXPECT_FLOAT_EQ(figure->getRootNode()->getScaleX(), each.mirror) << each.degrees;
    }

    // Direction 4 has no timeline of its own in this face, so die_1 is used.
    figure->changeFace("die", 4);
    EXPECT_EQ(playing(figure->getRootNode()), "die_1") << "a face with one direction serves all six";
    figure->changeFace("dance", 0);
    EXPECT_EQ(playing(figure->getRootNode()), "die_1") << "an unknown face keeps the animation";
}

TEST_F(FigureModel, OddLayoutsDoNoHarm)
{
    // The timelines are numbered 0 and 9, outside the numbers that directions lead to, so none
    // plays. There is no body either, and playEffect returns 0 for an effect that was not started.
    const auto odd = place<CFigureModel>(addLayout("odd", R"(<CCNode><CCNode name="info"/></CCNode>
        <timeline name="idle_0" duration="1"/><timeline name="idle_9" duration="1"/>)"));
    EXPECT_EQ(playing(odd->getRootNode()), "");
    EXPECT_EQ(odd->playEffect(kHit, eEffectType::HitCentre), 0u);

    // No layout has this name, yet a model comes back. It has nothing to show, and the calls below
    // must pass over what is missing.
    const auto empty = place<CHeroModel>("no_such.ccbi");
    empty->showAndUpdateHP(eModelHPBarStyle::AutoHide, 0.5f, IModel::kRed);
    empty->setQuality(1);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(empty->playTrackEffect(kFling), 0u);
}

TEST_F(FigureModel, TheLowerFigureCoversTheHigher)
{
    const auto front = place<CFigureModel>(kSoldier, 40, 40);
    const auto back = place<CFigureModel>(kSoldier, 41, 41);
    // A figure on a cell with larger numbers stands higher on the screen, so it belongs behind and
    // gets the smaller order.
    EXPECT_GT(front->getRootNode()->getZOrder(), back->getRootNode()->getZOrder());

    // Moving from (40, 40) to (42, 42) takes it past the other figure, and the order must change
    // with the move itself.
    front->setLogicPosition(42, 42);
    EXPECT_LT(front->getRootNode()->getZOrder(), back->getRootNode()->getZOrder());
}

TEST_F(FigureModel, OnlyFlaggedFiguresFollowTheBattleSpeed)
{
    const auto soldier = place<CFigureModel>(kSoldier, 40, 40, eModelFlag::FollowBattleSpeed);
    const auto hero = place<CHeroModel>(kHero);
    IModel::setActionSpeedRatio(2);
    soldier->changeFace("attack_1", 0);
    hero->changeFace("attack_1", 0);
    // At double speed the soldier has 0.8 seconds of animation behind it and is done. The hero
    // lacks the flag, has come only 0.4 seconds far and is still attacking.
    advance(0.4f);
    EXPECT_EQ(playing(soldier->getRootNode()), "");
    EXPECT_EQ(playing(hero->getRootNode()), "attack_1_1");

    // A ratio below the limit becomes 0.001, so animations never stand still or run backwards.
    IModel::setActionSpeedRatio(-1);
    EXPECT_FLOAT_EQ(CActionManagerForModel::singleton()->getSpeedRatio(), 0.001f);
}

TEST_F(FigureModel, TheBarIsClampedKeepsItsScreenSizeAndHidesItself)
{
    const auto figure = place<CFigureModel>(kSoldier);
    figure->showAndUpdateHP(eModelHPBarStyle::AutoHide, 0.5f, IModel::kRed);
    figure->updateHP(1.5f, IModel::kKeepColour);
    const Widget bar = named(figure->getInfoNode(), "m_pHPBar");
    // 1.5 is cut to a full bar, and kKeepColour leaves the red of the call before.
    EXPECT_EQ(bar.node()->getScaleX(), 1);
    EXPECT_EQ(bar.as<engine::Tintable>()->getColor(), engine::kRed);

    const float width = bar.node()->worldBoundingBox().size.width;
    zoomTo(1.5f);
    // The bar is scaled against the zoom, so its width on the screen stays the same while the
    // figure grows.
    EXPECT_NEAR(bar.node()->worldBoundingBox().size.width, width, 0.01f);

    advance(2);
    // Each update starts the waiting time anew: 2 seconds later the bar is still there, 4 seconds
    // after it first appeared, and 3.1 seconds after the update it is gone.
    figure->updateHP(0.4f, IModel::kKeepColour);
    advance(2);
    EXPECT_TRUE(bar.node()->isVisibleInTree());
    advance(1.1f);
    EXPECT_FALSE(bar.node()->isVisibleInTree());
}

TEST_F(FigureModel, AHeroShowsRageLevelAndQualityAgainAfterASecondInit)
{
    const auto hero = place<CHeroModel>(kHero);
    for (const int level : {12, 13})
    {
        // The same hero is set up again in the second round. Nodes left over from the first would
        // show in the counts below.
        hero->init(kHero, eSceneType::Battle);
        hero->showLV(level, 0, eModelHPBarStyle::Permanent);
        hero->showLV(level, 2, eModelHPBarStyle::Permanent);
        hero->showAP(true, eModelHPBarStyle::Permanent);
        hero->updateAP(0.25f, IModel::kKeepColour);
        hero->setQuality(1);
        // The second quality replaces the first: one child each under the quality node and the
        // shadow, not two.
        hero->setQuality(2);

        Node* info = hero->getInfoNode();
        EXPECT_EQ(named(info, "m_pTextLv").text(), std::to_string(level));
        EXPECT_EQ(named(info, "m_pQualityCNode").node()->getChildrenCount(), 1);
        EXPECT_EQ(named(info, "m_pAPBar").node()->getScaleX(), 0.25f);
        // No call here asks for the health bar, so the level and the rage bar must not bring it
        // along.
        EXPECT_FALSE(named(info, "m_pHPBar").isVisible());
        EXPECT_EQ(hero->getMember("shadow")->getChildrenCount(), 1);
    }
    // Level 0 means that there is no level to show, and the label is hidden.
    hero->showLV(0, 2, eModelHPBarStyle::Permanent);
    EXPECT_FALSE(named(hero->getInfoNode(), "m_pTextLv").isVisible());
}

TEST_F(FigureModel, ATrackCarriesTheBodyAwayAndBringsItBackHidden)
{
    const auto figure = place<CFigureModel>(kSoldier);
    Node* body = figure->getMember("body");
    // The first picture inside the body, kept by pointer so that its opacity can be read while the
    // body hangs elsewhere.
    const auto* picture = dynamic_cast<engine::Sprite*>(body->getChildren().front()->getChildren().front().get());
    EXPECT_EQ(figure->playTrackEffect(kHit), 0u) << "it has no time";

    // If no track started, the checks that follow would mean nothing, so the test ends here.
    ASSERT_NE(figure->playTrackEffect(kFling), 0u);
    advance(0.7f);
    // In flight the body hangs under another parent, and its picture has faded to about half: 127
    // of 255.
    EXPECT_NE(body->getParent(), figure->getRootNode());
    EXPECT_NEAR(picture->getOpacity(), 127, 2);

    advance(0.5f);
    // After 1.2 seconds the body is back in its place and opaque again, ready for the next use,
    // but the figure as a whole is hidden.
    EXPECT_EQ(body->getParent(), figure->getRootNode());
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_FALSE(figure->isVisible());
}

TEST_F(FigureModel, AFigureThatGoesInMidFlightLeavesNothingBehind)
{
    // Lets nodes that are still waiting to go disappear first, so that they are not in the count
    // taken next.
    advance();
    const int nodes = Node::liveCount();
    auto figure = place<CFigureModel>(kSoldier);
    figure->playEffect(kLoopingAura, eEffectType::Buff);
    figure->playTrackEffect(kFling);
    advance(0.2f);
    // The figure goes after 0.2 seconds, while its body is away from the root and an aura without
    // an end is playing. Both must go with it.
    figure.reset();
    advance(2);
    EXPECT_LE(Node::liveCount(), nodes + 1) << "only the batch of the shadows stays";
}

/*
 * Puts one cannon on a map and drives it as a building is driven in play: it turns, is selected
 * and moved, shows timers, a bubble and a menu, and is unloaded and rebuilt. The fixture places a
 * new tower for each test, and the results are read from the nodes under its root, info and menu
 * bar nodes. Time passes only through advance() or a frame of m_clock, so the order of calls and
 * frames decides what is seen. The tests at the end need no tower: they fill the face tables, the
 * list of missing effects and the retained pictures, and check that these stay within their
 * limits.
 */
#include "ModelTest.h"

#include "Engine/base/Log.h"
#include "Engine/base/WeakRef.h"
#include "Engine/graphics/Texture.h"
#include "Engine/layout/Layout.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "data/city/BuildConfigManager.h"
#include "scene/models/CBuildFocusCircle.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/CBuildMenuItem.h"
#include "scene/models/CSceneLine.h"
#include "scene/models/ModelHelpers.h"
#include "scene/models/tMenuBarInfo.h"
#include "ui/actions/CTimeCounterAction.h"

using engine::Node;
using engine::Point;
using engine::toRadians;

namespace
{

constexpr const char* kIcon = "ui/symbol/gold.png";

// Keeps the model as a member, so a test starts with the building already standing on the map.
class BuildModel : public ModelTest
{
protected:
    // As the home map passes it on. False when nothing of the model takes the touch.
    bool tapModel(const Widget& widget) const
    {
        // Aimed at the widget's centre but given to the model, so the model's own routing decides
        // who takes it. The end is sent even after a refusal.
        const auto touch = engine::makeRef<engine::Touch>(0, centreOf(widget));
        const bool taken = m_tower->onTouchBegan(touch);
        m_tower->onTouchEnded(touch);
        return taken;
    }

    // Looks the widget up at each call. A reload builds new nodes, so one found before it must not
    // be used afterwards.
    Widget info(const std::string& name) const { return named(m_tower->getInfoNode(), name); }

    std::unique_ptr<CBuildModel> m_tower = place<CBuildModel>("building/b_cannon.ccbi");
};

} // namespace

TEST_F(BuildModel, TurnsBySectorsAndTheShorterWayRound)
{
    m_tower->changeFace("attack_1", 0);
    // Eight sectors of 45 degrees, each centred on its direction: -22 is within 22.5 of 0 and
    // stays in sector 0, 200 / 45 = 4.4 rounds to 4, and -45 wraps round to 7.
    for (const auto& [degrees, direction] : {std::pair{0.0f, 0}, {45, 1}, {-45, 7}, {-22, 0}, {360, 0}, {200, 4}})
    {
        m_tower->setDirection(toRadians(degrees));
        EXPECT_EQ(m_tower->getFaceDirection(), direction) << degrees;
    }
    // Timelines count on from the name of the face: direction 4 of attack_1 plays attack_5.
    EXPECT_EQ(playing(m_tower->getRootNode()->getChildren().front()), "attack_5");

    m_tower->setDirection(toRadians(270));
    m_tower->changeDirection(toRadians(90 + 720), toRadians(90), false);
    // At 90 degrees a second it turns 72 degrees, from 270 to 342, which rounds to sector 0. The
    // two whole turns in the target angle add nothing.
    advance(0.8f);
    EXPECT_EQ(m_tower->getFaceDirection(), 0);
    // Stops the turn where it is. Otherwise the next two seconds would bring it to 90 degrees,
    // which is sector 2.
    m_tower->changeDirection(0, 1, /*stopOnly*/ true);
    advance(2);
    EXPECT_EQ(m_tower->getFaceDirection(), 0);

    m_tower->changeDirection(toRadians(180), 0, false);
    advance();
    EXPECT_EQ(m_tower->getFaceDirection(), 4) << "without a speed it turns at once";
    m_tower->changeFace("die", IModel::kKeepDirection);
    // Even when told to keep its direction, the model goes from 4 to 0 with this face.
    EXPECT_EQ(m_tower->getFaceDirection(), 0);
}

TEST_F(BuildModel, SelectionSwellsPulsesAndLeavesNoTrace)
{
    Node* body = m_tower->getMember("body");
    const engine::Sprite* picture = nullptr;
    // The walk visits each sprite below the body, and the last one found is kept to read the tint
    // from.
    CUIWalkForNodes<engine::Sprite>(body, [&](const engine::Sprite* sprite) { picture = sprite; });
    const Widget arrow = m_tower->getMember("movearrow_3");

    m_tower->doJump(0.2f, 1.2f);
    m_tower->doTint(true);
    m_tower->showMoveArrow(true);
    advance(0.1f);
    // The jump reaches its full size halfway through: 0.1 of its 0.2 seconds.
    EXPECT_NEAR(body->getScale(), 1.2f, 0.001f);
    // Hidden and shown again at once: the hiding must not go on and take the arrow away after it
    // has been asked for again.
    m_tower->showMoveArrow(false);
    m_tower->showMoveArrow(true);
    advance(0.925f);
    // By now the tint has run for 0.1 + 0.925 = 1.025 seconds and is at a dark point of its pulse.
    EXPECT_EQ(picture->getColor().g, 127);
    EXPECT_TRUE(arrow.isVisible());

    m_tower->doTint(false);
    m_tower->showMoveArrow(false);
    // Arrow and tint may take a moment to go, so the checks wait. Colour and scale are compared
    // exactly, as a small remainder would add up over many selections.
    advance(0.2f);
    EXPECT_EQ(picture->getColor(), engine::kWhite);
    EXPECT_EQ(body->getScale(), 1);
    EXPECT_FALSE(arrow.isVisible());
}

TEST_F(BuildModel, AMovedBuildingFloatsOnOneOverlay)
{
    const std::string green = "building/ground_green_2.ccbi";
    auto* ground = dynamic_cast<engine::BatchedSprite*>(m_tower->getMember("ground"));
    m_tower->setFloat(true);
    m_tower->showGround(CBuildModel::eGroundType::Overlay, &green);
    // Asked for twice on purpose: the second overlay must take the place of the first, not lie on
    // top of it.
    m_tower->showGround(CBuildModel::eGroundType::Overlay, &green);
    EXPECT_EQ(m_tower->getRootNode()->getParent(), &layer(eMapContentLevel::MovingModel));
    // The ground is drawn by its batch and not at its own place in the tree, so the batch has to
    // change layers along with the root.
    EXPECT_EQ(ground->getRenderBatch()->getParent(), &layer(eMapContentLevel::MovingBatch));
    EXPECT_EQ(ground->getChildrenCount(), 1);
    // The ground's own picture turns clear while the overlay hangs below it as a child; going back
    // to Normal restores 255.
    EXPECT_EQ(ground->getOpacity(), 0);

    m_tower->setFloat(false);
    m_tower->showGround(CBuildModel::eGroundType::Normal);
    EXPECT_EQ(m_tower->getRootNode()->getParent(), &layer(eMapContentLevel::Model));
    EXPECT_EQ(ground->getChildrenCount(), 0);
    EXPECT_EQ(ground->getOpacity(), 255);

    // The cover's position is used as a point known to lie on the building; 100 to the right is
    // already outside.
    const Point centre = m_tower->getMember("cover")->convertToWorldSpace({});
    EXPECT_TRUE(m_tower->isTouchInside(centre));
    EXPECT_FALSE(m_tower->isTouchInside(centre + Point(100, 0)));
}

TEST_F(BuildModel, ReloadingBringsTheTimersBackAsFarAsTheyHaveCome)
{
    m_tower->runProgress(0.1f, 1, 90);
    m_tower->showTimeCounter(90);
    m_tower->showNotice(kIcon, nullptr);
    m_tower->showConstruct(true);
    m_tower->showFooterIcon("building/ground_red_1.ccbi");
    m_tower->showTitle("Cannon");
    const Point position = m_tower->getRootNode()->getPosition();

    // From here until reload() the model has no nodes. The calls that follow must cope with that
    // and must not change what is restored: the bar later stands at 0.4, not at the 1 passed to
    // updateHP.
    m_tower->unload();
    m_tower->updateHP(1, IModel::kRed);
    m_tower->showMoveArrow(true);
    m_tower->doJump(1, 2);
    EXPECT_FALSE(m_tower->isTouchInside({512, 384}));
    // One long frame of 30 seconds. The timers go by the clock, so they advance although there are
    // no nodes to show them.
    m_clock.frame(std::chrono::seconds(30));
    m_tower->reload();

    EXPECT_EQ(m_tower->getRootNode()->getPosition(), position);
    // A third of the run has passed: 0.1 + 0.9 x 30 / 90 = 0.4.
    EXPECT_NEAR(info("m_pHPBar").node()->getScaleX(), 0.4f, 0.001f);
    EXPECT_EQ(info("m_pTextBuildingCDTime").text(), CTimeCounterAction::durationText(60, 3));
    EXPECT_TRUE(m_tower->getNoticeVisible());
    EXPECT_TRUE(m_tower->getMember("fence")->isVisible());
    EXPECT_EQ(m_tower->getRootNode()->getChildrenCount(), 2) << "the layout and the footer";
    EXPECT_EQ(m_tower->getInfoNode()->getChildrenCount(), 2) << "the bubble and the bar, but no title";
}

// A model without nodes still notes a progress run and a counter, and a rebuilt one shows them where they have come:
// 0.1 + 0.9 x 30 / 90 = 0.4 of a full bar, and 60 of the 90 seconds. A bar hidden before it goes is not brought back
// by its counter.
TEST_F(BuildModel, AModelWithoutNodesKeepsItsTimersForWhenItIsRebuilt)
{
    // Measures the scale of a full bar first, so that the later check does not depend on the size
    // the layout gives it.
    m_tower->updateProgress(1);
    const float full = info("m_pHPBar").node()->getScaleX();
    m_tower->unload();
    m_tower->runProgress(0.1f, 1, 90);
    m_tower->showTimeCounter(90);
    m_clock.frame(std::chrono::seconds(30));
    m_tower->reload();
    EXPECT_NEAR(info("m_pHPBar").node()->getScaleX(), 0.4f * full, 1e-5f);
    EXPECT_EQ(info("m_pTextBuildingCDTime").text(), CTimeCounterAction::durationText(60, 3));

    m_tower->showTimeCounter(90);
    // Hides the bar while the counter is still running, so the reload finds a counter with time
    // left but no progress to show.
    m_tower->showProgress(false);
    m_tower->unload();
    m_clock.frame(std::chrono::seconds(10));
    m_tower->reload();
    EXPECT_FALSE(m_tower->isInProgress());
}

// The name stands on the progress bar without touching any part of it: trough, gauge or icon.
// A rebuilt bar goes on from from + (to - from) x elapsed / duration: 0.1 + 0.9 x 45 / 60 of a full bar, worked apart.
TEST_F(BuildModel, AReloadedProgressGoesOnFromWhereItsRunHadCome)
{
    m_tower->updateProgress(1);
    const float full = info("m_pHPBar").node()->getScaleX();
    m_tower->runProgress(0.1f, 1, 60);
    m_tower->unload();
    m_clock.frame(std::chrono::seconds(45));
    m_tower->reload();
    // This is 0.775 of the full bar. EXPECT_EQ compares floats bit for bit, so regrouping the sum
    // here could make it fail.
    EXPECT_EQ(info("m_pHPBar").node()->getScaleX(), (0.1f + (1 - 0.1f) * 45 / 60) * full);
}

TEST_F(BuildModel, TheNameStandsClearOfTheProgressBar)
{
    m_tower->showProgress(true, "ui/symbol/builder.png");
    m_tower->showTitle("Gold Mine Lv.2");
    const Node* bar = info("m_pHPBar").node()->getParent();
    const Node* title = nullptr;
    // The title is found by its place: the child of the info node that is not the bar and stands
    // above the node's origin.
    for (const Node* child : m_tower->getInfoNode()->getChildren())
    {
        if (child != bar && child->getPositionY() > 0)
            title = child;
    }
    ASSERT_NE(title, nullptr);
    // Compared in world coordinates, since the parts and the title have different parents. The top
    // of each part may reach the title's lower edge but not pass it.
    for (const Node* part : bar->getChildren())
        EXPECT_LE(part->worldBoundingBox().maxY(), title->worldBoundingBox().minY() + 0.01f);
}

TEST_F(BuildModel, TheBubbleNeedsContentAndBothSwitchesAndTakesATap)
{
    int taps = 0;
    m_tower->setNoticeEvent([&] { ++taps; });
    m_tower->showNotice(kIcon, nullptr);
    // A second notice with another layout replaces the first, so one child remains under the info
    // node.
    m_tower->showNotice(kIcon, nullptr, "building/building_bubblet_2.ccbi");
    EXPECT_EQ(m_tower->getInfoNode()->getChildrenCount(), 1);
    EXPECT_TRUE(tapModel(info("m_pIcon")));
    EXPECT_EQ(taps, 1);

    // Takes the content away. Turning the bubble's own switch on afterwards is not enough to make
    // it take a tap.
    m_tower->showNotice(nullptr, nullptr);
    m_tower->setNoticeVisible(true);
    EXPECT_FALSE(tapModel(info("m_pIcon")));

    // The switch for all buildings together. With it off, a building that has content and its own
    // switch on still shows no bubble.
    EXPECT_TRUE(CBuildModel::setAllNoticeVisible(false));
    m_tower->showNotice(kIcon, nullptr);
    EXPECT_FALSE(m_tower->getNoticeVisible());
}

TEST_F(BuildModel, TheMenuFollowsTheBuildingRoutesTapsAndRemovesItself)
{
    int taps = 0;
    // The menu is hidden from inside the event of its own button, so the bar must outlive that
    // call. It goes a little later.
    const auto closeMenu = [&] {
        ++taps;
        m_tower->hideMenuBar();
    };
    m_tower->showMenuBar({{kIcon, "b_name_town_hall", "", "", false, nullptr},
                          {kIcon, "b_name_town_hall", kIcon, "500", true, closeMenu}},
                         4, 0);
    // Gives the menu time to open before it is looked at and tapped.
    advance(0.5f);
    // A weak reference does not keep the bar alive, so it can show at the end that the bar is
    // really gone.
    const engine::WeakRef<CBuildMenuBar> bar = m_tower->getMenuBar();
    // With two entries the indexes are 0 and 1; one past the end gives null.
    EXPECT_FALSE(bar->getMenuItem(2));
    // The first entry has an empty price, so its label is hidden. The flag set on the second one
    // changes the colour of its price.
    EXPECT_FALSE(named(bar->getMenuItem(0), "m_pTextBoostCost").isVisible());
    EXPECT_EQ(named(bar->getMenuItem(1), "m_pTextBoostCost").as<engine::Tintable>()->getColor(),
              (engine::Color3{238, 120, 73}));

    m_tower->setLogicPosition(40, 44);
    // The menu was opened with an offset of (4, 0) in cells. At (40, 44) it therefore stands on
    // cell (44, 44), and it follows when the building moves.
    EXPECT_EQ(m_tower->getMenuBarNode()->getPosition(), m_map->GetMapPositionByCell(0, 44, 44, false));

    const Widget button = bar->getMenuItem(1)->getRoot();
    // A button without an event still takes the touch, so it does not fall through to the map, but
    // nothing is counted.
    EXPECT_TRUE(tapModel(bar->getMenuItem(0)->getRoot()));
    EXPECT_TRUE(tapModel(button));
    EXPECT_FALSE(tapModel(button)) << "a closing menu takes no touches";
    EXPECT_EQ(taps, 1);
    advance(0.5f);
    EXPECT_FALSE(bar);

    // Eleven entries give a menu without a layout, and hiding it has to work without one.
    m_tower->showMenuBar(std::vector<tMenuBarInfo>(11), 0, 0);
    m_tower->hideMenuBar();
    advance();
    EXPECT_EQ(m_tower->getMenuBarNode()->getChildrenCount(), 0) << "a menu without a layout goes too";
}

// A button keeps the touch that began on it: a second touch first ends the first one there, and a touch that no button
// takes is refused.
TEST_F(BuildModel, AMenuButtonKeepsItsTouchUntilAnotherBegins)
{
    int taps = 0;
    // Two copies of one entry; both events add to the same counter, since it is captured by
    // reference.
    const std::vector<tMenuBarInfo> entries(2, tMenuBarInfo{kIcon, "b_name_town_hall", "", "", false, [&] { ++taps; }});
    const engine::Ref<CBuildMenuBar> bar = engine::make<CBuildMenuBar>(entries);
    m_scene.add(bar.get());
    advance(0.5f);
    const Point on = centreOf(Widget(bar->getMenuItem(0)->getRoot()));
    const auto first = engine::makeRef<engine::Touch>(0, on);
    const auto second = engine::makeRef<engine::Touch>(1, on);

    EXPECT_TRUE(bar->onTouchBegan(first));
    EXPECT_TRUE(bar->onTouchBegan(second));
    // The second touch ends the first on its button, and that counts as a tap before the second
    // one has ended.
    EXPECT_EQ(taps, 1);
    bar->onTouchEnded(second);
    // The button was let go by the call before, so a repeated end must not tap again: the count
    // stays at 2.
    bar->onTouchEnded(second);
    EXPECT_EQ(taps, 2) << "a button is let go at the end of its touch";
    EXPECT_FALSE(bar->onTouchBegan(engine::makeRef<engine::Touch>(2, on + Point(2000, 2000))));
}

// A button's price takes the style that its label's layout text names; without that style in the text table the label
// stays as the layout has it.
TEST_F(BuildModel, AMenuPriceTakesItsLabelsStyleOrLeavesTheLabelAsItIs)
{
    const tMenuBarInfo priced{kIcon, "b_name_town_hall", kIcon, "500", false, nullptr};
    const engine::Ref<CBuildMenuItem> styled = CBuildMenuItem::getItem();
    styled->init(priced);
    // With the layout in place the label's text names a known style, so the price itself is shown.
    EXPECT_EQ(named(styled, "m_pTextBoostCost").text(), "500");

    // This layout's label text names no style. It replaces the file of the menu button for the
    // second half of the test.
    m_content.write("resource/building/build_menu_button.ccbi", R"(<layout><touchArea size="230,200">
        <label name="m_pTextBoostCost" text="layout price" color="#102030"/>
    </touchArea></layout>)");
    // Layouts already read are kept in memory. Without this call the next item would be built from
    // the old one and the new file would go unseen.
    engine::Layout::forgetAll();
    const engine::Ref<CBuildMenuItem> plain = CBuildMenuItem::getItem();
    plain->init(priced);
    const Widget cost = named(plain, "m_pTextBoostCost");
    EXPECT_TRUE(cost.isVisible());
    EXPECT_EQ(cost.text(), "layout price");
    // The layout's own colour, #102030: hexadecimal 10, 20 and 30 are 16, 32 and 48.
    EXPECT_EQ(cost.as<engine::Tintable>()->getColor(), (engine::Color3{16, 32, 48}));
}

TEST_F(BuildModel, ThePictureForDialogsShowsTheBuildingAlone)
{
    BuildConfig building;
    // The scale is kept in the building's entry, which the level points to, so both must live
    // until the picture has been made.
    building.modelShowScale = 0.5f;
    BuildConfigLV level;
    level.building = &building;
    level.modelFile = "building/b_cannon.ccbi";

    Node* picture = CBuildModel::createNodeFromConfig(&level);
    EXPECT_EQ(picture->getScale(), 0.5f);
    for (const char* hidden : {"ground", "fence", "movearrow_1", "movearrow_4"})
        EXPECT_FALSE(named(picture, hidden).isVisible()) << hidden;
    // A batched sprite is drawn by a batch node elsewhere in the tree, as the ground is in the
    // overlay test, and would not go along with the picture.
    EXPECT_FALSE(named(picture, "shadow").as<engine::BatchedSprite>());
}

TEST_F(BuildModel, RangeCirclesAndLinesAreSizedByCells)
{
    const Node& circles = layer(eMapContentLevel::FocusCircle);
    const int before = circles.getChildrenCount();
    {
        // The inner block ends the life of the range, and its circles must leave the layer with
        // it.
        CBuildFocusCircle range;
        range.init(eSceneType::Battle);
        range.show(40, 40, 0, 0);
        // With both sizes at 0 no circle is made at all.
        EXPECT_EQ(circles.getChildrenCount(), before);
        range.show(40, 40, 12, 3);
        EXPECT_EQ(circles.getChildren().back()->getScale(), 0.5f);
        // With 0 for the third number the whole range is hidden, even though the fourth asks for
        // 3.
        range.show(40, 40, 0, 3);
        EXPECT_FALSE(range.isVisible());
    }
    EXPECT_EQ(circles.getChildrenCount(), before);

    CSceneLine line;
    line.init("ui/kit/white.png", eSceneType::Battle);
    line.show(0, 0, 2, 2);
    const Node& sprite = *layer(eMapContentLevel::Effect).getChildren().back();
    // Cell (2, 2) lies straight above cell (0, 0) on the screen, so the sprite is turned a quarter
    // to stand upright. Its height is then the length of the line: 2 steps of 24 make 48.
    EXPECT_NEAR(sprite.getRotation(), -90, 0.01f);
    EXPECT_NEAR(sprite.boundingBox().size.height, 48, 0.01f);
}

// The face tables of every model file that the tables name stay within their budget together, the longest unused
// making way; a model that holds its table keeps it.
TEST(FaceTables, TheTablesOfManyModelFilesStayWithinTheirBudget)
{
    using Table = std::map<std::string, std::vector<int>>;
    FaceTableCache<Table> tables;
    // Each table holds 10000 names with 8 numbers apiece. With four-byte ints the numbers alone
    // take 320,000 bytes, so 200 files add up quickly.
    const auto fill = [](Table& table) {
        for (int face = 0; face < 10000; ++face)
            table["face number " + std::to_string(face)].resize(8);
    };
    // Held until the end. When the cache drops its own reference to make room, this one must keep
    // the table whole, as the size check shows.
    const std::shared_ptr<const Table> first = tables.find("model_0.ccbi", fill);
    int made = 1;
    for (int file = 1; file < 200; ++file)
        tables.find("model_" + std::to_string(file) + ".ccbi", [&](Table& table) {
            ++made;
            fill(table);
        });
    // One for the first file and one for each of the 199 that follow: no table is filled twice on
    // the way.
    EXPECT_EQ(made, 200);
    EXPECT_LE(tables.bytes(), FaceTableCache<Table>::kMostBytes);
    // The lower limit rules out a cache that stays within its budget by dropping nearly
    // everything.
    EXPECT_GT(tables.bytes(), FaceTableCache<Table>::kMostBytes / 2);
    EXPECT_EQ(first->size(), 10000u);
    // A file still kept is not made again.
    tables.find("model_199.ccbi", [&](Table&) { ++made; });
    EXPECT_EQ(made, 200);
}

// An effect that the table lacks, asked for at every hit of a battle, is named once.
TEST(ModelFaults, AMissingEffectIsNamedOnceHoweverOftenItIsPlayed)
{
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    for (int hit = 0; hit < 1000; ++hit)
    {
        // Two ids in turn: a memory of just the last missing one would name both again on each
        // round.
        EXPECT_FALSE(findEffect(987654));
        EXPECT_FALSE(findEffect(987655));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);
    for (const std::string named : {"effect id=987654 not found", "effect id=987655 not found"})
    {
        EXPECT_NE(log.find(named), std::string::npos) << log;
        // The first and the last place found are the same, so the text occurs once. The check
        // before it is needed because two failed searches would be equal too.
        EXPECT_EQ(log.find(named), log.rfind(named));
    }
}

// The pictures that the models' batches keep for good stay within their bound, said once; those past it live as long
// as whoever holds them.
TEST(ModelFaults, ThePicturesKeptForTheBatchesStayWithinTheirBound)
{
    constexpr int kSide = 1024;
    // Eight more than fit. At four bytes a pixel a picture takes 4 MB, so 128 MB hold 32 and the
    // loop makes 40.
    const std::size_t kPictures = CModel::kMostRetainedBatchBytes / engine::Texture::bytesOf(kSide, kSide) + 8;
    engine::recordLog();
    std::vector<engine::WeakRef<engine::Texture>> made;
    for (std::size_t index = 0; index < kPictures; ++index)
    {
        const auto texture = engine::makeRef<engine::Texture>(engine::Image(kSide, kSide));
        CModel::RetainBatchTexture(texture);
        // Handing in the same picture again must not use up more of the bound. If it counted
        // twice, far fewer would be kept than the check expects.
        CModel::RetainBatchTexture(texture);
        // Holds the picture weakly. The strong reference above ends with each pass, so afterwards
        // a picture lives only if it was retained.
        made.emplace_back(texture.get());
    }
    const auto kept = std::ranges::count_if(made, [](const auto& texture) { return bool(texture); });
    EXPECT_EQ(static_cast<std::size_t>(kept), kPictures - 8);
    EXPECT_TRUE(engine::logContains("The models' pictures kept for good reach 128 MB"));
}

// The older barracks, building-evolution and prop-room frames on layouts of the test.

#include "OlderFrameTest.h"
#include "data/legacy/ParaManager.h"
#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/buildings/BarracksFrame.h"
#include "ui/frames/buildings/BuildEvolutionFrame.h"
#include "ui/frames/buildings/PropRoomFrame.h"

#include <cmath>

using testing::ElementsAre;

namespace
{

// The pages that all three frames share, around the frame's own controls.
std::string pagedLayout(const std::string& name, const std::string& main, const std::string& info)
{
    // main lands inside CanvasMain and info inside CanvasInfo, so the path of a control passed in
    // here starts with one of these two names. CanvasInfo stays hidden until a page of details is
    // opened, and BackImg leads back from it.
    return R"(<Layout Name=")" + name + R"(" W="800" H="600">
    <Label Name="TitleLabel" W="400" H="40" X="200" Top="0"/>
    <Canvas Name="CloseImg" W="40" H="40" Right="0" Top="0" Touch="1"/>
    <Canvas Name="BackImg" W="40" H="40" Top="0" Touch="1"/>
    <Image Name="ImgTopLeft" W="40" H="40" Top="0"/>
    <Canvas Name="CanvasMain" W="800" H="540">)" +
           main + R"(</Canvas>
    <Canvas Name="CanvasInfo" W="800" H="540">)" +
           info + R"(</Canvas>
</Layout>)";
}

// One template serves lists in both the barracks and the evolution frame. The tests read its two
// labels as the caption and the value of a row.
constexpr const char* kInfoRows = R"(<Template Name="row" W="300" H="30">
    <Label Name="ItemTypeLabel" W="200" H="30"/><Label Name="ItemValueLabel" W="100" H="30" X="200"/>
</Template>)";

std::string barracksLayout()
{
    std::string ratios;
    // Each pass adds a touchable image and its label. The number that ends both names is the
    // defence type, 1 to 5, by which the tests find the pair. The images stand 50 apart and are 40
    // wide, so a tap hits one only.
    for (int type = 1; type <= 5; ++type)
    {
        const std::string n = std::to_string(type);
        ratios += R"(<Canvas Name="ImageAttackRatio_)" + n + R"(" W="40" H="40" X=")" + std::to_string(type * 50) +
                  R"(" Touch="1"/><Label Name="LabelAttackRatio_)" + n + R"(" W="40" H="20" Y="40" X=")" +
                  std::to_string(type * 50) + R"("/>)";
    }
    return pagedLayout("barracks", R"(
        <Canvas Name="CanvasTop" W="800" H="200" Y="340">
            <Label Name="LabelSpace" W="100" H="30"/><Label Name="LabelTip" W="300" H="30" Y="40"/>
            <Label Name="LabelSpaceTag" W="100" H="30" X="100"/>
            <Canvas Name="CanvasTotal" W="300" H="100" X="500">
                <Canvas Name="CanvasSpeed" W="100" H="50" Touch="1"><Label Name="NumLabel" W="100" H="30"/><Image Name="ImgBkg" W="100" H="50"/></Canvas>
                <Label Name="LabelTotalNum" W="100" H="30" Y="60"/><Label Name="LabelSpeed" W="100" H="30" X="100"/>
                <Label Name="LabelTotal" W="100" H="30" X="200"/>
            </Canvas>
            <Canvas Name="CanvasPro" W="400" H="100" X="50" Y="100">
                <ListBox Name="ListBoxPro" W="400" H="100" ScrollViewDir="0">
                    <Template Name="row" W="100" H="100"><Canvas Name="ItemCanvas" W="100" H="100">
                        <Progress Name="ProCreate" W="100" H="10" MaxValue="30"/><Label Name="ProCreateLabel" W="100" H="20" Y="10"/>
                    </Canvas></Template>
                </ListBox>
            </Canvas>
        </Canvas>
        <Canvas Name="CanvasSoldier" W="800" H="300">
            <ListBox Name="ListBoxSoldier" W="800" H="300" ScrollViewDir="0">
                <Template Name="row" W="200" H="300">
                    <Canvas Name="ItemCanvas" W="200" H="240" Touch="1"><Image Name="ImgSoldier" W="200" H="240"/></Canvas>
                    <Canvas Name="ImgInfo" W="60" H="60" Y="240" Touch="1"/>
                </Template>
            </ListBox>
        </Canvas>)",
                       R"(
        <Canvas Name="CanvasRight" W="200" H="100" X="600" Y="400">
            <Image Name="ImageAttackType" W="80" H="80" Touch="1"/><Image Name="ImageDenfenseType" W="80" H="80" X="100" Touch="1"/>
        </Canvas>
        <Image Name="InfoImage" W="200" H="200" Y="300"/>
        <ListBox Name="BaseInfoListBox" W="300" H="120" X="250" Y="380" ScrollViewDir="1">)" +
                           std::string(kInfoRows) + R"(</ListBox>
        <ListBox Name="DefenseListBox" W="300" H="240" X="250" Y="100" ScrollViewDir="1">)" +
                           kInfoRows + R"(</ListBox>
        <Canvas Name="CanvasButtom_Right" W="300" H="100" X="500">
            <Label Name="ContentLabel" W="300" H="60"/><Label Name="LabelTitle" W="300" H="30" Y="60"/>
        </Canvas>
        <Canvas Name="CanvasButtom_Left" W="400" H="100">
            <Label Name="LabelTitle" W="300" H="30" Y="70"/>
            <Canvas Name="CanvasAttackRatio" W="400" H="70">)" +
                           ratios + R"(</Canvas>
        </Canvas>
        <Canvas Name="CanvasPop" W="160" H="40"><Label Name="Label" W="160" H="40"/></Canvas>)");
}

constexpr unsigned short kBarracks = 60;
constexpr unsigned short kArcher = 2;
constexpr unsigned short kKnight = 5;

// The constructor fills the tables, puts a barracks of level 1 into the player's list and shows
// the frame, so each test starts on the main page with nothing in training. The frame member is
// built before that body runs, which is why Show can be called in it.
class BarracksTest : public OlderFrameTest
{
protected:
    BarracksTest()
    {
        StaticDB* tables = StaticDB::singleton();
        // The frame fills in these formats: with nothing in training and a capacity of 20, this
        // one reads "Training 0/20". A changed text has to keep both %d, since two numbers are
        // expected in the title.
        tables->AddTextInfo(60018, "Training %d/%d");
        tables->AddTextInfo(60015, "Lv%d-%d");
        tables->AddTextInfo(7, "Archer");
        tables->AddTextInfo(60201, "Damage");
        tables->AddTextInfo(60207, "Training time");
        tables->AddTextInfo(60122, "Arrows");
        tables->AddTextInfo(60113, "%d%% against towers");
        tables->AddBuildInfo({kBarracks, 0, 3, T_BuildInfo::kProduction, 3});
        T_BuildLvlInfo level;
        level.queueCapacity = 20;
        tables->AddBuildLvlInfo(kBarracks, 1, level);
        // The knight, id 5, goes in before the archer, id 2, so the list can only come out right
        // if it is ordered by id and not by insertion.
        tables->AddSoldierInfo({kKnight, 8, "ui/res/soldier/knight.png", 2, 1, 2, 0, 1});
        tables->AddSoldierInfo({kArcher, 7, "ui/res/soldier/archer.png", 1, 2, 1, 2, 6});
        // Level 0 of the archer supplies the figures on the soldier's page: 12 as the damage, then
        // 40 and 50, and 25 as the training time "25s".
        tables->AddSoldierLvlInfo(kArcher, 0, {12, 40, 50, 25, 0});
        ParaManager::Instance()->LoadRatio();

        auto* building =
            static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, kBarracks));
        // The same 9 is needed in three places: as the building's id, as its key in the player's
        // list and in Show, which is given nothing else to find the building by.
        building->SetID(9);
        building->SetLvl(1);
        GetMainPlayer()->GetBuildingList()[9] = building;
        frame.Show(9);
    }

    // The list belongs to the player and not to the fixture, so the building is taken out of it
    // here.
    ~BarracksTest() override { GetMainPlayer()->GetBuildingList().clear(); }

    D_ListBox* soldiers() const { return frame.control<D_ListBox>("CanvasMain.CanvasSoldier.ListBoxSoldier"); }

    // Gives one string per row, caption and value with a space between them. A caption whose text
    // the test has not put into the tables comes out empty, so such a row begins with the space,
    // as in " 40".
    std::vector<std::string> rows(const char* list) const
    {
        std::vector<std::string> out;
        const auto* box = frame.control<D_ListBox>(list);
        for (int i = 0; i < box->Count(); ++i)
            out.push_back(static_cast<D_Label*>(box->Data(i)->GetControl("ItemTypeLabel"))->GetText() + " " +
                          static_cast<D_Label*>(box->Data(i)->GetControl("ItemValueLabel"))->GetText());
        return out;
    }

    WithLayout<BarracksFrame> frame{addFrame("barracks.xml", barracksLayout())};
};

TEST_F(BarracksTest, TheMainPageCountsTheQueueAndListsEverySoldier)
{
    ASSERT_TRUE(frame.IsShow());
    EXPECT_EQ(frame.text("TitleLabel"), "Training 0/20");
    EXPECT_EQ(frame.text("CanvasMain.CanvasTop.LabelSpace"), "0/20");
    EXPECT_FALSE(frame.shown("CanvasMain.CanvasTop.CanvasTotal"));
    EXPECT_FALSE(frame.shown("CanvasInfo"));
    EXPECT_FALSE(frame.shown("BackImg"));
    ASSERT_EQ(soldiers()->Count(), 2);
    // The soldier's id is kept in the tag of the touchable canvases of its row, so a tapped canvas
    // tells which soldier is meant without the row number.
    EXPECT_EQ(soldiers()->Data(0)->GetControl("ItemCanvas")->getTag(), kArcher) << "in the order of their ids";
    EXPECT_EQ(soldiers()->Data(1)->GetControl("ImgInfo")->getTag(), kKnight);
}

TEST_F(BarracksTest, ASoldiersPageShowsItsFiguresAndHowHardItHitsEachDefence)
{
    tapControl(soldiers()->Data(0)->GetControl("ImgInfo"));
    ASSERT_TRUE(frame.IsInfoShown());
    EXPECT_TRUE(frame.shown("BackImg"));
    EXPECT_FALSE(frame.shown("ImgTopLeft"));
    EXPECT_EQ(frame.text("TitleLabel"), "Archer Lv0-1");
    EXPECT_THAT(rows("CanvasInfo.BaseInfoListBox"), ElementsAre("Damage 12", " 40", " 50"));
    EXPECT_THAT(rows("CanvasInfo.DefenseListBox"), ElementsAre(" Arrows", " ", " 1", "Training time 25s", " 4"));
    for (int type = 1; type <= 5; ++type)
    {
        // The cast drops the fraction, so a ratio of 0.755 gives 75 and not 76. The expected
        // figure is worked out from the loaded table with the same cast, which keeps the test
        // valid when the table changes.
        const int percent =
            static_cast<int>(ParaManager::Instance()->GetAttackRatio(1, static_cast<uint8_t>(type)) * 100);
        EXPECT_EQ(frame.GetAttackRatios().at(type), percent);
        EXPECT_EQ(frame.text("CanvasInfo.CanvasButtom_Left.CanvasAttackRatio.LabelAttackRatio_" + std::to_string(type)),
                  std::to_string(percent) + "%");
    }

    // The number in the picture's name picks the ratio, which takes the place of %d in the text;
    // the %% of the format prints a single percent sign.
    tapControl(frame.control("CanvasInfo.CanvasButtom_Left.CanvasAttackRatio.ImageAttackRatio_3"));
    EXPECT_TRUE(frame.shown("CanvasInfo.CanvasPop"));
    EXPECT_EQ(frame.text("CanvasInfo.CanvasPop.Label"),
              std::to_string(frame.GetAttackRatios().at(3)) + "% against towers");

    tapControl(frame.control("BackImg"));
    EXPECT_FALSE(frame.IsInfoShown());
    EXPECT_FALSE(frame.shown("CanvasInfo.CanvasPop"));
    EXPECT_EQ(frame.text("TitleLabel"), "Training 0/20") << "the saved title";
}

TEST_F(BarracksTest, ARatioWithoutASoldierReadsNoughtPercent)
{
    // The ratios are known once a soldier's page has been shown.
    frame._attackRatioClick(frame.control("CanvasInfo.CanvasButtom_Left.CanvasAttackRatio.ImageAttackRatio_3"));
    // The handler is called directly because the info page is hidden until a soldier is picked, so
    // the picture cannot be tapped. With no ratios stored yet it fills in 0 rather than failing on
    // the missing entry.
    EXPECT_EQ(frame.text("CanvasInfo.CanvasPop.Label"), "0% against towers");
}

TEST_F(BarracksTest, TheReleaseThatEndsAHoldDoesNothing)
{
    const D_Control* row = soldiers()->Data(0)->GetControl("ItemCanvas");
    const engine::Size size = row->getContentSize();
    press(row->convertToWorldSpace({size.width / 2, size.height / 2}));
    // Half a second without a release turns the press into a hold. The release has to clear that
    // state again, or the next plain tap would be taken for the end of a hold too.
    advance(0.5f);
    EXPECT_TRUE(frame.IsHeld());
    release();
    EXPECT_FALSE(frame.IsHeld());
    tapControl(row);
    EXPECT_FALSE(frame.IsHeld()) << "a plain tap acts again";
}

// Evolution

constexpr unsigned short kTower = 40;

std::string evolutionLayout()
{
    // Everything a row shows sits inside CanvasItem, so the tests fetch that canvas from the row
    // and look up the labels from it. A tap on the canvas takes the building, while ImgInfo inside
    // it opens the page of details.
    return pagedLayout("evolution", R"(
        <Canvas Name="CanvasTip" W="400" H="30" Y="500"><Label Name="LabelTip" W="400" H="30"/></Canvas>
        <ListBox Name="ItemsListBox" W="800" H="400" ScrollViewDir="0">
            <Template Name="row" W="200" H="400"><Canvas Name="CanvasItem" W="200" H="400" Touch="1">
                <Image Name="ImageBkg" W="200" H="400"/><Label Name="NameLabel" W="200" H="30" Y="360"/>
                <Label Name="LvlLabel" W="200" H="30" Y="330"/><Canvas Name="BuildingImg" W="200" H="200" Y="100"/>
                <Canvas Name="ImgInfo" W="40" H="40" Y="300" Touch="1"/><Image Name="ImageUp" W="40" H="40" X="160"/>
                <Canvas Name="ProduceCanvs" W="120" H="40"><Label Name="NumLabel" W="120" H="40"/></Canvas>
            </Canvas></Template>
        </ListBox>)",
                       R"(
        <Canvas Name="CanvsTop" W="800" H="540">
            <Label Name="ContentLabel" W="400" H="60"/><Canvas Name="BuildingImg" W="200" H="200" Y="300"/>
            <Label Name="LabelName" W="200" H="30" Y="500"/><Label Name="LabelLvl" W="200" H="30" Y="470"/>
            <ListBox Name="InfoListBox" W="300" H="200" X="400" Y="300" ScrollViewDir="1">)" +
                           std::string(kInfoRows) + R"(</ListBox>
        </Canvas>)");
}

// The constructor enters buildings 30, 40 and 50 at levels 1 and 2. A test then calls tower for
// the building that evolves and hands it to Show itself, because the targets differ from case to
// case and must be in the tables by then.
class EvolutionTest : public OlderFrameTest
{
protected:
    EvolutionTest()
    {
        StaticDB* tables = StaticDB::singleton();
        tables->AddTextInfo(1001, "Hit points");
        tables->AddTextInfo(1007, "Damage");
        tables->AddTextInfo(20020, "Capacity");
        tables->AddTextInfo(300, "Spire");
        for (unsigned short id : {30, 40, 50})
        {
            // Only 30 gets the id of a text that exists, 300 for "Spire"; the others use their own
            // id, for which this fixture adds no text.
            tables->AddBuildInfo({id, 0, 3, 0, 6, static_cast<unsigned>(id == 30 ? 300 : id)});
            T_BuildLvlInfo level;
            // The prices come to 300, 400 and 500. The player gets 400 below, so 30 can be paid
            // for, while the price of 50 turns red.
            level.goldCost = id * 10;
            level.capacity = 5;
            for (unsigned char lvl : {1, 2})
                tables->AddBuildLvlInfo(id, lvl, level);
        }
        GetMainPlayer()->SetMoney(400);
    }

    // The tower at level 1, turning into what its level row lists.
    Building* tower(std::vector<std::pair<uint16_t, uint8_t>> targets, uint8_t function = 6)
    {
        // The constructor has already entered id 40, so this row has to take the place of the
        // earlier one for function to count. The same goes for the level row below, which brings
        // the targets.
        StaticDB::singleton()->AddBuildInfo({kTower, 0, 3, 0, function});
        T_BuildLvlInfo level;
        level.changeTargets = std::move(targets);
        level.hitPoints = 900;
        level.capacity = 5;
        StaticDB::singleton()->AddBuildLvlInfo(kTower, 1, level);
        auto* building =
            static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, kTower));
        building->SetLvl(1);
        return building;
    }

    WithLayout<BuildEvolutionFrame> frame{addFrame("buildingEvolution.xml", evolutionLayout())};
};

TEST_F(EvolutionTest, TheChoicesStandInIdOrderWithTheBuildingItselfAmongThem)
{
    struct Case
    {
        std::vector<std::pair<uint16_t, uint8_t>> targets;
        uint8_t function;
        std::vector<int> choices;
        int rows;
    };
    // A target is a pair of building id and level. With function 6 the building itself, 40, joins
    // its targets; with function 1 it does not. The list has three rows in every case, so the last
    // two cases leave one row empty.
    const Case cases[] = {
        {{{30, 2}, {50, 1}}, 6, {30, 40, 50}, 3},
        {{{30, 2}}, 6, {30, 40}, 3},
        {{{30, 2}, {50, 1}}, 1, {30, 50}, 3},
    };
    for (const Case& c : cases)
    {
        frame.Show(tower(c.targets, c.function));
        std::vector<int> ids;
        for (const auto& [id, level] : frame.GetChoices())
            ids.push_back(id);
        EXPECT_EQ(ids, c.choices);
        const auto* list = frame.control<D_ListBox>("CanvasMain.ItemsListBox");
        ASSERT_EQ(list->Count(), c.rows);
        for (int i = 0; i < list->Count(); ++i)
        {
            const auto* item = static_cast<const D_Canvas*>(list->Data(i)->GetControl("CanvasItem"));
            if (i >= static_cast<int>(c.choices.size()))
            {
                EXPECT_FALSE(item->isVisible()) << "an empty row";
                continue;
            }
            const bool selectable = c.choices[i] != kTower;
            EXPECT_EQ(item->IsTouchEnable(), selectable) << c.choices[i];
            EXPECT_EQ(item->GetControl("ProduceCanvs")->isVisible(), selectable) << c.choices[i];
        }
    }
}

TEST_F(EvolutionTest, AChoiceShowsItsPriceItsPageAndClosesTheFrameWhenTaken)
{
    frame.Show(tower({{30, 2}, {50, 1}}));
    const auto* list = frame.control<D_ListBox>("CanvasMain.ItemsListBox");
    const auto* spire = static_cast<const D_Canvas*>(list->Data(0)->GetControl("CanvasItem"));
    EXPECT_EQ(static_cast<D_Label*>(spire->GetControl("ProduceCanvs.NumLabel"))->GetText(), "300");
    EXPECT_EQ(static_cast<D_Label*>(spire->GetControl("NameLabel"))->GetText(), "Spire");
    // The level comes from the target pair {30, 2}, not from the tower on show, which is at level
    // 1.
    EXPECT_EQ(static_cast<D_Label*>(spire->GetControl("LvlLabel"))->GetText(), "Lv 2");
    const auto* dearer = static_cast<const D_Canvas*>(list->Data(2)->GetControl("CanvasItem"));
    EXPECT_EQ(static_cast<D_Label*>(dearer->GetControl("ProduceCanvs.NumLabel"))->GetColor(),
              (engine::Color3{255, 0, 0}))
        << "500 gold is more than the player has";

    // The building itself cannot be chosen, so its row leaves the tap to its information button.
    const auto* own = static_cast<const D_Canvas*>(list->Data(1)->GetControl("CanvasItem"));
    tapControl(own->GetControl("ImgInfo"));
    EXPECT_TRUE(frame.IsInfoShown());
    EXPECT_EQ(frame.GetSelectedId(), kTower);
    EXPECT_EQ(frame.text("CanvasInfo.CanvsTop.LabelLvl"), "Lv1");
    std::vector<std::string> info;
    const auto* infoList = frame.control<D_ListBox>("CanvasInfo.CanvsTop.InfoListBox");
    for (int i = 0; i < infoList->Count(); ++i)
        info.push_back(static_cast<D_Label*>(infoList->Data(i)->GetControl("ItemTypeLabel"))->GetText() + " " +
                       static_cast<D_Label*>(infoList->Data(i)->GetControl("ItemValueLabel"))->GetText());
    // The text for damage is in the tables, so its absence here shows that the whole row is left
    // out when the level has no damage set, not merely left blank.
    EXPECT_THAT(info, ElementsAre("Hit points 900", "Capacity 5")) << "no damage to show";

    // The way back comes first because the spire's row is on the main page. The pointer taken
    // before is used again, so the rows must outlive a visit to the info page.
    tapControl(frame.control("BackImg"));
    EXPECT_FALSE(frame.IsInfoShown());
    tapControl(spire);
    EXPECT_FALSE(frame.IsShow());
}

// Prop room

constexpr unsigned short kPropRoom = 70;

class PropRoomTest : public OlderFrameTest
{
protected:
    PropRoomTest()
    {
        StaticDB* tables = StaticDB::singleton();
        tables->AddTextInfo(10012, "Spells");
        tables->AddBuildInfo({kPropRoom, 0, 4, 0, 7});
        for (const auto& [level, magic] : {std::pair{1, 102}, std::pair{2, 104}, std::pair{3, 106}})
        {
            T_BuildLvlInfo record;
            // Each level sells magic up to its highest id: 102 at level 1, 104 at level 2 and 106
            // at level 3.
            record.maxMagicId = magic;
            tables->AddBuildLvlInfo(kPropRoom, static_cast<unsigned char>(level), record);
        }
        // The magic is entered out of order, and 103 carries a flag of 1: the list is expected to
        // sort by id and to leave the flagged one out.
        tables->AddMagicInfo({104, 0, "ui/res/magic/heal.png"});
        tables->AddMagicInfo({101, 0, "ui/res/magic/rage.png"});
        tables->AddMagicInfo({103, 1, "ui/res/magic/secret.png"});
        room = static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, kPropRoom));
        room->SetLvl(1);
    }

    Building* room = nullptr;
    WithLayout<PropRoomFrame> frame{addFrame("PropRoom.xml", pagedLayout("prop", R"(
        <Canvas Name="CanvasTop" W="800" H="100" Y="440">
            <ListBox Name="ListBoxMagic" W="600" H="100" ScrollViewDir="0"><Template Name="row" W="100" H="100"/></ListBox>
            <Label Name="TipName" W="200" H="30" X="600"/>
        </Canvas>
        <Canvas Name="CanvasMagic" W="800" H="400">
            <ListBox Name="ListBoxMagicInfo" W="800" H="400" ScrollViewDir="0">
                <Template Name="row" W="200" H="400">
                    <Canvas Name="CanvasItem" W="200" H="300" Touch="1"><Image Name="IconImg" W="200" H="200"/></Canvas>
                    <Label Name="LvlLabel" W="200" H="30" Y="300"/><Canvas Name="LvlUpImg" W="40" H="40" Y="340" Touch="1"/>
                </Template>
            </ListBox>
        </Canvas>)",
                                                                         R"(
        <Canvas Name="CanvsTop" W="800" H="300" Y="240">
            <Canvas Name="CanvasItem" W="100" H="100"><Image Name="IconImg" W="100" H="100"/></Canvas>
            <ListBox Name="InfoListBox" W="300" H="200" X="200" ScrollViewDir="1"><Template Name="row" W="300" H="30"/></ListBox>
            <Canvas Name="CanvasUpgrade" W="200" H="200" X="550">
                <Label Name="TimeLabel" W="200" H="30"/><Label Name="TimeLabelTip" W="200" H="30" Y="30"/>
                <Label Name="UpgradeBtnTip" W="200" H="30" Y="60"/>
                <Canvas Name="UpgradeBtn" W="100" H="50" Y="100" Touch="1"/><Canvas Name="FinishBtn" W="100" H="50" X="100" Y="100" Touch="1"/>
            </Canvas>
        </Canvas>
        <Canvas Name="ContentCanvs" W="800" H="200"><Label Name="ContentLabel" W="800" H="200"/></Canvas>)"))};
};

TEST_F(PropRoomTest, TheRoomListsTheMagicItSellsAndTheLevelThatSellsMore)
{
    frame.Show(room);
    EXPECT_EQ(frame.text("TitleLabel"), "Spells");
    EXPECT_FALSE(frame.shown("CanvasInfo"));
    EXPECT_FALSE(frame.shown("BackImg"));
    const auto* list = frame.control<D_ListBox>("CanvasMain.CanvasMagic.ListBoxMagicInfo");
    ASSERT_EQ(list->Count(), 2) << "a flagged magic is not sold";
    EXPECT_EQ(list->Data(0)->GetControl("CanvasItem")->getTag(), 101);
    // The room is at level 1, whose limit is 102, yet 104 is listed: the list is not cut at what
    // the room's own level allows.
    EXPECT_EQ(list->Data(1)->GetControl("LvlUpImg")->getTag(), 104);

    // The answer is the lowest level whose limit reaches the magic: 103 is above 102 but within
    // 104, so level 2. A 0 has two meanings: the room at level 1 already sells it, as with 101 and
    // 102, or no level does, as with 107. The flag on 103 plays no part, and 105 gets its level
    // without a magic row of its own.
    const std::pair<int, int> levels[] = {{101, 0}, {102, 0}, {103, 2}, {104, 2}, {105, 3}, {106, 3}, {107, 0}};
    for (const auto& [magic, level] : levels)
        EXPECT_EQ(frame._getBuyMagicBuildingLvl(magic), level) << magic;
}

} // namespace

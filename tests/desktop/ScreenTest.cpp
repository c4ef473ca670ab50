/*
 * Checks how a script's words become a point to touch, or a reason why the member cannot be
 * touched. The Screen fixture writes two small layouts, a list of rows and a tiny box, and hands
 * the running scene to D_UI. Each TestDialog opens one of them as it is constructed, so the order
 * of the declarations decides what is open and what lies on top. The last test passes the buttons
 * of a building's menu to touchSpot directly.
 */
#include "Desktop/script/Screen.h"

#include "Engine/io/Files.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/ModelTest.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"
#include "ui/D_UI.h"
#include "ui/dialog/CUIDialogManager.h"

#include <gmock/gmock.h>

namespace
{
using engine::Point;

class TestDialog : public CUIDialogManager
{
public:
    // The path is stored before the body runs, so getCCBIPath can already give it while showUI
    // opens the dialog.
    explicit TestDialog(const char* path) : m_path(path) { showUI(/*immediately*/ true); }
    const char* getCCBIPath() override { return m_path; }

private:
    // Only the pointer is kept, so the text must outlive the dialog, as a literal does.
    const char* m_path;
};

// A row 40 high with its lower edge at y. Without a button it still holds an m_pBtn, but an
// invisible one.
std::string row(const std::string& title, int y, bool hasButton = true)
{
    return R"(<CUILayer size="200,40" pos="0,)" + std::to_string(y) + R"("><CCLabelTTF pos="50,20" text=")" + title +
           R"("/><CUILayer name="m_pBtn" pos="100,0" size="40,40" visible=")" + (hasButton ? "1" : "0") +
           R"("/></CUILayer>)";
}

class Screen : public testing::Test
{
protected:
    Screen()
    {
        // The list is 120 high, so the rows at 0, 40 and 80 fill it, while Scrolled, from -40 to
        // 0, lies wholly below its edge.
        m_folder.write("list.ccbi",
                       R"(<layout><CUILayer size="1024,768"><CUILayer name="m_pList" pos="100,100" size="200,120">)" +
                           row("Scrolled", -40) + row("Sold", 0, false) + row("Archer", 40) + row("Archer tower", 80) +
                           "</CUILayer></CUILayer></layout>");
        m_folder.write("box.ccbi", R"(<layout><CUILayer size="10,10"/></layout>)");
        engine::Files::setSearchPaths({"resource/"});
        D_UI::Instance()->Init(m_scene.operator->());
    }

    // The words name a dialog and a member; a parent before a slash, a number in brackets or a
    // label after "beside" chooses among members of the same name.
    static desktop::Spot spot(const char* words)
    {
        desktop::Arguments arguments(words);
        return desktop::touchSpot(desktop::MemberQuery(arguments));
    }

    ScratchContent m_folder;
    RunningScene m_scene;
};

TEST_F(Screen, FindsMembersInRows)
{
    const TestDialog list("list.ccbi");

    // Numbering starts at the top row, Archer tower: x is 100 + 100 + 20 and y is 100 + 80 + 20,
    // the middle of its button.
    EXPECT_EQ(spot("list m_pBtn").point, Point(220, 200));
    EXPECT_EQ(spot("list m_pList/m_pBtn[2]").point, Point(220, 160));
    EXPECT_EQ(spot("list m_pBtn beside Archer").point, Point(220, 160)) << "the exact text wins";
    EXPECT_EQ(spot("list m_pBtn beside \"er tow\"").point, Point(220, 200));
    EXPECT_THAT(desktop::describeScreen(), testing::HasSubstr("dialog list\n    m_pList (200 160)\n"));
}

TEST_F(Screen, SaysWhyAMemberCannotBeTouched)
{
    EXPECT_EQ(spot("list m_pBtn").obstacle, "the dialog list is not open");

    const TestDialog list("list.ccbi");
    // Four rows hold an m_pBtn, but the invisible one of Sold does not count, so there is no
    // fourth.
    EXPECT_EQ(spot("list m_pBtn[4]").obstacle, "list shows no m_pBtn[4]");
    EXPECT_EQ(spot("list m_pBtn beside Sold").obstacle, "list shows no m_pBtn beside \"Sold\"");
    EXPECT_EQ(spot("list m_pBtn beside Scrolled").obstacle, "it lies outside the layer or list that holds it");

    // The box's layer is just 10 by 10, yet once it is open the list's button is reported as
    // covered.
    const TestDialog box("box.ccbi");
    EXPECT_EQ(spot("list m_pBtn").obstacle, "it is covered by the dialog box");
}
} // namespace

namespace
{
// Adds only a name to ModelTest, since TEST_F names the suite after its fixture class.
class BuildingMenu : public ModelTest
{
};
} // namespace

TEST_F(BuildingMenu, ItsButtonsCanBeTouchedOnceItHasOpened)
{
    constexpr const char* kIcon = "ui/symbol/gold.png";
    const std::unique_ptr<CBuildModel> tower = place<CBuildModel>("building/b_cannon.ccbi");
    tower->showMenuBar(
        {{kIcon, "b_name_town_hall", "", "", false, nullptr}, {kIcon, "b_name_town_hall", kIcon, "500", true, nullptr}},
        4, 0);
    // Gives the menu half a second to open, since the buttons are judged by where they end up.
    advance(0.5f);

    const CBuildMenuBar* bar = tower->getMenuBar();
    for (unsigned index : {0U, 1U})
    {
        engine::Control& button = *bar->getMenuItem(index)->getRoot();
        const desktop::Spot spot = desktop::touchSpot(button);

        EXPECT_EQ(spot.obstacle, "") << "button " << index;
        // The point is optional, so it is tested before it is read.
        EXPECT_TRUE(spot.point && bar->openedBox().contains(*spot.point)) << "button " << index;
    }
}

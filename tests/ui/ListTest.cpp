/*
 * Scrolls, taps and edits lists in an open dialog and checks the offsets, visible rows and
 * callbacks that follow. showList() opens the dialog, attaches the list to its holder and
 * describes the items through callbacks that read `rows`, so a test can change `rows` and then
 * tell the list with refresh(), reload() or a table insert or removal. The coordinates in the
 * tests follow from the holder and the item height: y grows upwards, so row 0 of an unscrolled
 * list spans y 450 to 550. Resizing either one invalidates them.
 */
#include "Engine/audio/AudioEngine.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/input/TouchDispatcher.h"
#include "core/audio/AudioManager.h"
#include "support/UITest.h"
#include "ui/lists/UIList.h"

#include <numeric>

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The list covers (200, 200) to (800, 550); its items are 100 high.
class ListTest : public UITest
{
protected:
    void showList(size_t count, UIList::Description description = {})
    {
        rows.resize(count);
        // Each row starts out holding its own index, so after an insert or a removal the numbers
        // shown tell which data a cell holds, not merely where it stands.
        std::iota(rows.begin(), rows.end(), 0);
        description.layout = addLayout("item", R"(
            <CUILayer size="280,100">
                <card style="fill"/> <heading name="number" pos="40,50%"/> <button name="button" pos="180,50%"/>
            </CUILayer>)");
        description.count = [this] { return rows.size(); };
        description.fill = [this](UIMembers& item, int index) {
            item["number"].setNumber(rows[index]);
            item.onTap("button", [this, index] { buttonTaps.push_back(index); });
        };
        description.onTap = [this](int index) { itemTaps.push_back(index); };
        // The dialog must be open before attach(), as the holder is one of its members.
        dialog.showUI(true);
        list.attach(dialog.member("holder"), description);
        list.reload();
    }

    // The row must have a cell at the moment, so scroll it into view first.
    Widget partOf(int index, const char* name) const { return list.item(index)->member(name); }
    // Gives the distance from the top: 0 with the first row in place, 1000 once ten rows have
    // passed, and below zero while the list is pulled past its start.
    float scrolled() const { return list.table()->getContentOffset().y - list.table()->minContainerOffset().y; }
    std::vector<std::string> shownNumbers() const
    {
        std::vector<std::string> numbers;
        for (CUITableViewCell* cell : list.table()->visibleCells())
            numbers.push_back(partOf(cell->getIdx(), "number").text());
        return numbers;
    }

    PlainDialog dialog{addLayout("list", "<group><CUILayer name='holder' pos='200,200' size='600,350'/></group>")};
    UIList list;
    std::vector<int> rows;
    std::vector<int> buttonTaps;
    std::vector<int> itemTaps;
};

struct CellLog : CUITableViewDelegate
{
    void tableCellTouched(CUITableView*, CUITableViewCell* cell) override { add("touched", cell); }
    void tableCellHighlight(CUITableView*, CUITableViewCell* cell) override { add("on", cell); }
    void tableCellUnhighlight(CUITableView*, CUITableViewCell* cell) override { add("off", cell); }
    void add(const char* event, const CUITableViewCell* cell) { events.push_back(numbered(event, cell->getIdx())); }

    std::vector<std::string> events;
};

// Every effect takes the next handle.
unsigned playProbeSound()
{
    return engine::AudioEngine::shared().playEffect("sound/click.wav");
}

TEST_F(ListTest, ATapOnARowsButtonCallsOnceAndClicks)
{
    ASSERT_TRUE(AudioManager::singleton()->Init());
    showList(50);
    const unsigned probe = playProbeSound();
    press(centreOf(partOf(1, "button")));
    dragBy({0, 6}); // An unsteady finger.
    release();
    // The press, the wobble of 6 and the release took exactly one handle between the two probes,
    // so the button clicked once.
    EXPECT_EQ(playProbeSound(), probe + 2);
    tap(partOf(2, "number"));
    EXPECT_THAT(buttonTaps, ElementsAre(1));
    EXPECT_THAT(itemTaps, ElementsAre(2));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListTest, ADragFromAButtonScrollsClippedAndSpringsBack)
{
    showList(50);
    const Widget button = partOf(0, "button");
    press(centreOf(button));
    dragBy({0, -150});
    // The list follows for 135 of the finger's 150. By then the button has let go of the press and
    // is back at its normal scale.
    EXPECT_NEAR(scrolled(), -135, 0.1f);
    EXPECT_EQ(button.node()->getScale(), 1);

    const engine::Image shot = screenshot("list_pulled");
    // The two points lie 3 above and 3 below the list's lower edge at y 200: rows show inside it
    // and are cut off outside.
    EXPECT_FALSE(pixelIs(shot, 400, 203, engine::kBlack));
    EXPECT_TRUE(pixelIs(shot, 400, 197, engine::kBlack));
    release();
    settle();
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_THAT(buttonTaps, IsEmpty());
    EXPECT_THAT(itemTaps, IsEmpty());
}

TEST_F(ListTest, TenThousandRowsCoastOnAHandfulOfCells)
{
    showList(10'000);
    advance();
    const int nodes = engine::Node::liveCount();
    for (int fling = 0; fling < 5; ++fling)
    {
        press({300, 210});
        dragBy({0, 300});
        release();
        advance(2);
    }
    // The five drags cover only 1500 between them, so most of the way is coasting after the
    // release.
    EXPECT_GT(scrolled(), 4000);
    // A window of 350 over rows of 100 touches at most five of them, for example when it starts 75
    // into a row.
    EXPECT_LE(list.table()->getContainer()->getChildrenCount(), 5);
    EXPECT_LT(engine::Node::liveCount(), nodes + 40);

    list.scrollTo(9'999);
    tap(partOf(9'999, "button"));
    EXPECT_THAT(buttonTaps, ElementsAre(9'999));
}

TEST_F(ListTest, RefreshKeepsThePlaceAndReloadDoesNot)
{
    showList(50);
    list.scrollTo(10);
    rows.push_back(50);
    list.refresh();
    EXPECT_EQ(scrolled(), 1000);

    // The old place no longer exists: five rows are 500 high, which leaves 150 to scroll, so the
    // list stops there and row 1 is half hidden.
    rows.resize(5);
    list.refresh();
    EXPECT_THAT(shownNumbers(), ElementsAre("1", "2", "3", "4"));
    list.reload();
    EXPECT_THAT(shownNumbers(), ElementsAre("0", "1", "2", "3"));

    // The data changes before the table is told, because the table asks the callbacks for the
    // count and the contents.
    rows.insert(rows.begin() + 1, 77);
    list.table()->insertCellAtIndex(1);
    list.scrollTo(0);
    EXPECT_THAT(shownNumbers(), ElementsAre("0", "77", "1", "2"));
    rows.erase(rows.begin());
    list.table()->removeCellAtIndex(0);
    list.scrollTo(0);
    EXPECT_THAT(shownNumbers(), ElementsAre("77", "1", "2", "3"));
}

TEST_F(ListTest, GridsAndHorizontalListsStartAtTheTopLeft)
{
    showList(3, {.itemsPerLine = 2});
    // Two items share the width of 600, so their centres are at x 350 and 650. The third starts a
    // new line, and the empty place beside it takes no tap.
    EXPECT_EQ(centreOf(list.item(1)), Point(650, 500));
    EXPECT_EQ(centreOf(list.item(2)), Point(350, 400));
    tap({650, 400});
    EXPECT_THAT(itemTaps, IsEmpty());

    showList(9, {.direction = CUIScrollView::Direction::Horizontal, .itemsPerLine = 2});
    // Columns are as wide as the item, 280, and two items share the height of 350. Item 1
    // therefore sits below item 0, and item 2 begins the next column.
    EXPECT_EQ(centreOf(list.item(1)), Point(340, 287.5f));
    EXPECT_EQ(centreOf(list.item(2)), Point(620, 462.5f));

    dialog.closeUI(true);
    advance();
    list.reload();
    EXPECT_FALSE(list.item(0));
}

TEST_F(ListTest, ABottomUpTableOpensOnItsLastRow)
{
    showList(10);
    list.table()->setVerticalFillOrder(CUITableView::VerticalFillOrder::BottomUp);
    // Row 9 is now at the top, so the list opens there and shows rows 6 to 9.
    EXPECT_THAT(shownNumbers(), ElementsAre("6", "7", "8", "9"));
    EXPECT_EQ(centreOf(list.item(9)).y, 500);
}

TEST_F(ListTest, TheDelegateHearsATapButOnlyTheHighlightOfADrag)
{
    showList(10);
    CellLog log;
    list.table()->setDelegate(&log);
    // An x of 220 misses the button. Being 150 from the top, y 400 falls in row 1, and y 300 falls
    // in row 2.
    tap({220, 400});
    press({220, 300});
    dragBy({0, 50});
    release();
    EXPECT_THAT(log.events, ElementsAre("on1", "off1", "touched1", "on2", "off2"));
}

TEST_F(ListTest, AReloadTellsTheDelegateOfTheOffsetItResetsAndOfItsOwnScroll)
{
    struct ScrollLog : CellLog
    {
        void scrollViewDidScroll(CUIScrollView*) override { ++scrolls; }
        int scrolls = 0;
    };
    showList(10);
    ScrollLog log;
    list.table()->setDelegate(&log);
    list.table()->reloadData();
    EXPECT_EQ(log.scrolls, 2);

    // With no rows left, a reload reports no scroll at all and the count stays at 2.
    rows.clear();
    list.table()->reloadData();
    EXPECT_EQ(log.scrolls, 2);
}

TEST_F(ListTest, APointBetweenTwoRowsBelongsToTheFirstThatTheHalvingMeets)
{
    showList(10);
    CellLog log;
    list.table()->setDelegate(&log);
    // 100 and 300 from the top: the search of ten rows probes row 4, then row 1, and row 2 after that.
    tap({220, 450});
    // The edge between rows 2 and 3 counts as inside both, so row 2 wins by being probed first.
    tap({220, 250});
    EXPECT_THAT(log.events, ElementsAre("on1", "off1", "touched1", "on2", "off2", "touched2"));
}

TEST_F(ListTest, ASecondFingerTakesOverFromTheFirst)
{
    showList(10);
    press(centreOf(partOf(0, "button")));
    engine::TouchDispatcher::shared().touchBegan(1, {220, 300});
    // The second touch ends the button's press, so the first finger's release must not count as a
    // tap.
    EXPECT_EQ(partOf(0, "button").node()->getScale(), 1);
    release();
    engine::TouchDispatcher::shared().touchEnded(1, {220, 300});
    EXPECT_THAT(buttonTaps, IsEmpty());
}

TEST_F(ListTest, AListThatHoldsAtItsEndsNeverOvershoots)
{
    // Two rows are shorter than the window and four are taller; neither may be pulled past the
    // top.
    for (const size_t count : {2, 4})
    {
        showList(count, {.holdsAtEnds = true});
        press({220, 540});
        dragBy({0, -300});
        EXPECT_EQ(scrolled(), 0);
        EXPECT_EQ(list.table()->visibleCells().size(), count);
        release();
    }
    press({220, 210});
    dragBy({0, 300});
    // This is still the list of four rows: 400 less the window's 350 leaves 50 to scroll, however
    // long the drag.
    EXPECT_EQ(scrolled(), 50);
}

// The wheel stands in for a pinch of the map, which lies behind the dialogs.
TEST_F(ListTest, TheWheelScrollsTheListUnderItAndNeverReachesThroughTheDialog)
{
    struct Map : engine::MouseWheelDelegate
    {
        void onMouseWheel(int, int, bool, int notches) override { heard += notches; }
        int heard = 0;
    } map;
    engine::MouseWheelDispatcher& wheel = engine::MouseWheelDispatcher::shared();
    wheel.addDelegate(&map);
    showList(50);
    const float top = scrolled(); // the first rows show
    wheel.dispatch(500, 400, /*up*/ false, 2);
    // One notch is worth 40. Five notches up would be 200, but only the 80 scrolled before can be
    // undone.
    EXPECT_EQ(scrolled(), top + 80);
    wheel.dispatch(500, 400, /*up*/ true, 5);
    EXPECT_EQ(scrolled(), top);               // no further than the first row
    wheel.dispatch(100, 100, /*up*/ true, 1); // on the dialog, beside the list
    EXPECT_EQ(scrolled(), top);
    EXPECT_EQ(map.heard, 0);

    dialog.closeUI(/*immediately*/ true);
    settle();
    wheel.dispatch(500, 400, /*up*/ true, 3);
    EXPECT_EQ(map.heard, 3);
    // The dispatcher is shared and outlives this test, so the local map has to be taken out before
    // it is destroyed.
    wheel.removeDelegate(&map);
}

TEST_F(ListTest, ZoomKeepsTheCentreWithinItsLimits)
{
    CUIScrollView* view = m_scene.add(CUIScrollView::create());
    view->setContentSize({1000, 1000});
    view->setZoomScale(2);
    // Until setMaxScale raises the limit, the zoom stays at 1; after that a request for 3 stops at
    // 2.
    EXPECT_EQ(view->getZoomScale(), 1);

    view->setMaxScale(2);
    view->setZoomScale(3, /*animated*/ true);
    settle();
    EXPECT_EQ(view->getZoomScale(), 2);
    // The point at 100 stays where it was while the scale doubles: 100 - 2 * 100 = -100.
    EXPECT_NEAR(view->getContentOffset().x, -100, 0.01f);
}

} // namespace

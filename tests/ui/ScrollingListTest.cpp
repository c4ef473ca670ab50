/*
 * Checks scrolling views and tables by handing touches straight to their handlers, so that each
 * step has an exact size and no dispatcher comes between. Taker stands for a child that wants the
 * touch itself, Rows supplies cells of unequal height, and CellEvents writes down what the table
 * tells its delegate. Views are placed on a layer at the scene's origin, so the touches'
 * coordinates are also the views' own.
 */
#include "support/UITest.h"
#include "ui/lists/CUITableView.h"
#include "ui/widgets/CUILayer.h"

using engine::Point;
using engine::Size;
using engine::Touch;
using testing::ElementsAre;

namespace
{

// Takes every touch that reaches it, and counts what it hears.
struct Taker : CUILayer
{
    // The comma counts the touch and then returns true, which claims it.
    bool onTouchBegan(Touch*) override { return ++begun, true; }
    void onTouchEnded(Touch*) override { ++ended; }
    void onTouchCancelled(Touch*) override { ++cancelled; }
    int begun = 0, ended = 0, cancelled = 0;
};

// Rows 10, 11, 12, 13 and 14 high: 60 in all.
struct Rows : CUITableViewDataSource
{
    Size tableCellSizeForIndex(CUITableView*, unsigned index) override { return {50, 10.0f + index}; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned) override
    {
        return table->reuseCell<CUITableViewCell>();
    }
    unsigned numberOfCellsInTableView(CUITableView*) override { return 5; }
};

struct CellEvents : CUITableViewDelegate
{
    void tableCellTouched(CUITableView*, CUITableViewCell* cell) override { add("touched", cell); }
    void tableCellHighlight(CUITableView*, CUITableViewCell* cell) override { add("on", cell); }
    void tableCellUnhighlight(CUITableView*, CUITableViewCell* cell) override { add("off", cell); }
    // Joins event and row into one word, such as "on0", so that a single comparison checks kind,
    // row and order.
    void add(const char* event, const CUITableViewCell* cell) { events.push_back(numbered(event, cell->getIdx())); }

    std::vector<std::string> events;
};

// The views stand at the lower left corner of a window-sized layer.
class ScrollingListTest : public UITest
{
protected:
    ScrollingListTest()
    {
        m_window->setContentSize({1024, 768});
        m_scene->addChild(m_window);
    }
    // The layer goes away together with the views placed on it, so the next test starts with a
    // scene without them.
    ~ScrollingListTest() override { m_window->removeFromParent(); }

    template <class View>
    View* place(View* view)
    {
        m_window->addChild(view);
        return view;
    }
    // Only the height changes; the touch keeps its x. The touch has to be moved before the view is
    // told, since the view reads the position from it.
    static void moveTo(CUIScrollView& view, Touch& touch, float y)
    {
        touch.moveTo({touch.getLocation().x, y});
        view.onTouchMoved(&touch);
    }

    const engine::Ref<CUILayer> m_window = engine::makeRef<CUILayer>();
};

TEST_F(ScrollingListTest, TheChildLosesItsTouchOnceTheContentHasMovedAQuarterPointAndTheDragCoastsOn)
{
    CUIScrollView* view = place(CUIScrollView::create({200, 200}, nullptr));
    view->setContentSize({200, 1000});
    view->setDirection(CUIScrollView::Direction::Vertical);
    auto* child = engine::make<Taker>();
    child->setContentSize({200, 1000});
    view->addChild(child);
    const float start = view->getContentOffset().y;
    const auto touch = engine::makeRef<Touch>(0, Point(100, 100));
    ASSERT_TRUE(view->onTouchBegan(touch));

    // A sixteenth of an inch is 10 points here. The step that passes it moves nothing.
    moveTo(*view, *touch, 104);
    moveTo(*view, *touch, 111);
    EXPECT_EQ(view->getContentOffset().y, start);
    // The steps are eighths of a point, which a float holds exactly, so the comparisons may be
    // exact. 0.125 moves the content but is still under a quarter point, so the child keeps its
    // touch; the next step brings the sum to 0.25 and the child is cancelled.
    moveTo(*view, *touch, 111.125f);
    EXPECT_EQ(view->getContentOffset().y, start + 0.125f);
    EXPECT_EQ(child->cancelled, 0);
    moveTo(*view, *touch, 111.25f);
    EXPECT_EQ(child->cancelled, 1);

    // This last step of 10 points sets the speed of the coasting: 10 in the first frame after the
    // release, then 95 percent of that, 9.5.
    moveTo(*view, *touch, 121.25f);
    view->onTouchEnded(touch);
    // A cancelled child hears nothing of the release.
    EXPECT_EQ(child->ended, 0);
    const float released = view->getContentOffset().y;
    advance();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, released + 10);
    advance();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, released + 10 + 9.5f);
}

TEST_F(ScrollingListTest, RowsOfUnequalHeightStandByTheFillOrder)
{
    Rows rows;
    CUITableView* table = place(CUITableView::create(&rows, {50, 100}));
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(50, 60));
    // The content is 60 high in a view of 100, so it is moved up by 40 to stand at the top.
    EXPECT_EQ(table->getContentOffset(), Point(0, 100 - 60));
    ASSERT_EQ(table->visibleCells().size(), 5u);
    // Filled from the bottom, row 2 stands on rows 0 and 1, at 10 + 11 = 21.
    EXPECT_EQ(table->cellAtIndex(2)->getPositionY(), 10 + 11);

    // The new order applies to the standing cells without a reload. Positions are lower edges, so
    // row 0 moves to 60 - 10 = 50 and row 2 to 60 - 33 = 27.
    table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 60 - 10);
    EXPECT_EQ(table->cellAtIndex(2)->getPositionY(), 60 - (10 + 11 + 12));

    // Sideways, a top-down row stands at the top of the view's height.
    table->setDirection(CUIScrollView::Direction::Horizontal);
    table->reloadData();
    // Sideways, five rows of width 50 make 250, and the content takes the view's height of 100
    // instead of the sum of the rows.
    EXPECT_EQ(table->getContentSize(), Size(5 * 50, 100));
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    ASSERT_TRUE(table->cellAtIndex(0));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 100 - 10));
}

TEST_F(ScrollingListTest, ARowTapReleasedOutsideTheTableIsForgottenInSilence)
{
    Rows rows;
    CUITableView* table = place(CUITableView::create(&rows, {50, 100}));
    table->reloadData();
    CellEvents log;
    table->setDelegate(&log);
    // Bottom up, row 0 is the lowest of the content, which stands 40 above the view's foot.
    const auto touch = engine::makeRef<Touch>(0, Point(10, 45));
    // Row 0 covers heights 40 to 50, so the touch at 45 lights it up.
    ASSERT_TRUE(table->onTouchBegan(touch));
    touch->moveTo({300, 45});
    table->onTouchEnded(touch);

    const auto tap = engine::makeRef<Touch>(0, Point(10, 45));
    ASSERT_TRUE(table->onTouchBegan(tap));
    table->onTouchEnded(tap);
    // The first "on0" is all that the abandoned touch leaves: neither "off0" nor "touched0"
    // follows its release. The other three events come from the proper tap, where the highlight
    // goes out before the touch is reported.
    EXPECT_THAT(log.events, ElementsAre("on0", "on0", "off0", "touched0"));
}

} // namespace

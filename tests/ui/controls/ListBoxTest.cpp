#include "support/CostGrowth.h"
#include "support/UITest.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/controls/lists/D_TableView.h"

using testing::ElementsAre;

namespace
{

constexpr float kRowHeight = 40;

class Picks : public D_EventTarget
{
public:
    explicit Picks(D_ListBox*& list) : m_list(list) {}

    // The list's own release comes after the table has taken the selection.
    void onList(D_Control*) { picks.push_back(m_list->IsClicked() ? m_list->GetSelectIndex() : -1); }
    // A row's control tells its row by the canvas that holds it.
    void onRow(D_Control* control) { rows.push_back(m_list->GetItemPos(control->GetCanvas())); }

    std::vector<int> picks;
    std::vector<int> rows;

private:
    D_ListBox*& m_list;
};

// A vertical list of 300 x 200 at (100, 100), rows of 300 x 40 with a label and a touchable canvas "pick".
class ListBoxTest : public UITest
{
protected:
    ListBoxTest()
    {
        canvas = m_scene.add(engine::make<D_Canvas>(1024.0f, 768.0f));
        list = engine::make<D_ListBox>(300, 200, engine::ScrollView::Direction::Vertical);
        list->setPosition(100, 100);
        list->SetTouchEnable(true);
        list->AppendEvent(D_UI_EvtType::Release, &picks, &Picks::onList);
        canvas->Append(list, "list");
        row = engine::make<D_Canvas>(300.0f, kRowHeight);
        auto* label = engine::make<D_Label>(200.0f, 30.0f);
        row->Append(label, "name");
        auto* pick = engine::make<D_Canvas>(60.0f, 30.0f);
        pick->setPosition(230, 5);
        pick->SetTouchEnable(true);
        pick->SetZoomEnable(false);
        pick->AppendEvent(D_UI_EvtType::Release, &picks, &Picks::onRow);
        row->Append(pick, "pick");
        advance();
    }

    void fill(int count)
    {
        ASSERT_TRUE(list->SetTemplate(row));
        for (int index = 0; index < count; ++index)
            static_cast<D_Label*>(list->Append(false)->GetControl("name"))->SetText(std::to_string(index).c_str());
        advance();
    }

    // Where row `index` is on the screen now, at its left part.
    engine::Point rowPoint(int index) const
    {
        return list->Data(index)->convertToWorldSpace(engine::Point(50, kRowHeight / 2));
    }

    D_TableView& table() const { return *list->GetTableView(); }

    D_Canvas* canvas;
    D_ListBox* list;
    engine::Ref<D_Canvas> row;
    Picks picks{list};
};

TEST_F(ListBoxTest, ATemplateAndAnItemSizeAreSetOnceAndRowsCopyTheTemplate)
{
    EXPECT_FALSE(list->Append(false));
    EXPECT_FALSE(list->SetTemplate(nullptr));
    EXPECT_FALSE(table().SetItemSize(0, 10));
    EXPECT_FALSE(table().SetItemSize(10, -1));
    fill(3);
    EXPECT_FALSE(list->SetTemplate(engine::make<D_Canvas>(10.0f, 10.0f)));
    EXPECT_FALSE(table().SetItemSize(10, 10));
    EXPECT_EQ(table().GetItemSize(), engine::Size(300, kRowHeight));

    ASSERT_EQ(list->Count(), 3);
    D_Canvas* first = list->Data(0);
    EXPECT_EQ(first->getContentSize(), engine::Size(300, kRowHeight));
    EXPECT_EQ(first->GetCanvas(), list->GetInnerCanvas());
    // Copied without its text, with the handlers and flags of the template's control.
    EXPECT_EQ(static_cast<D_Label*>(first->GetControl("name"))->GetText(), "0");
    const D_Control* pick = first->GetControl("pick");
    ASSERT_TRUE(pick);
    EXPECT_TRUE(pick->IsTouchEnable());
    EXPECT_FALSE(pick->IsZoomEnable());
    EXPECT_EQ(pick->GetEvents(D_UI_EvtType::Release).size(), 1u);
    EXPECT_FALSE(list->Data(3));
    EXPECT_EQ(list->GetItemPos(row), -1);
}

TEST_F(ListBoxTest, RowsFillFromTheTopAndOnlyThoseInSightHang)
{
    fill(8);
    const int count = list->Count();
    for (int index = 0; index < count; ++index)
        EXPECT_EQ(table()._offsetFromIndex(index).y, (count - 1 - index) * kRowHeight) << index;
    for (int index = 0; index <= 5; ++index)
        EXPECT_EQ(list->Data(index)->getPositionY(), (count - 1 - index) * kRowHeight) << index;
    // The top of the content at the top of the view: rows 0 to 4 show.
    EXPECT_EQ(table().getContentOffset().y, 200 - count * kRowHeight);
    for (int index = 0; index < count; ++index)
        EXPECT_EQ(list->Data(index)->getParent() != nullptr, index <= 5) << index;
    EXPECT_EQ(rowPoint(0).y, 100 + 200 - kRowHeight / 2);

    list->setVisible(false);
    for (int index = 0; index < count; ++index)
        EXPECT_FALSE(list->Data(index)->getParent()) << index;
    list->setVisible(true);
    EXPECT_TRUE(list->Data(0)->getParent());
    EXPECT_FALSE(list->Data(7)->getParent());

    table().SetTableViewVFillOrder(D_TableViewVFillOrder::BottomUp);
    table().reloadData();
    EXPECT_EQ(table()._offsetFromIndex(2).y, 2 * kRowHeight);
    EXPECT_EQ(list->Data(4)->getPositionY(), 4 * kRowHeight);
}

TEST_F(ListBoxTest, AListScrollsAndATapOnARowFiresItsHandlerWithThatIndex)
{
    fill(8);
    tap(rowPoint(1));
    EXPECT_THAT(picks.picks, ElementsAre(1));
    EXPECT_EQ(list->GetOldSelectIndex(), -1);

    // Up by two rows and a half: row 0 leaves the view, row 7 comes in.
    press(rowPoint(2));
    dragBy({0, 100});
    release();
    EXPECT_TRUE(list->IsMoved());
    EXPECT_THAT(picks.picks, ElementsAre(1, -1));
    EXPECT_FLOAT_EQ(table().getContentOffset().y, 200 - 8 * kRowHeight + 100);
    advance(2);
    EXPECT_FALSE(list->Data(0)->getParent());
    EXPECT_TRUE(list->Data(7)->getParent());

    tap(rowPoint(6));
    EXPECT_THAT(picks.picks, ElementsAre(1, -1, 6));
    EXPECT_EQ(list->GetOldSelectIndex(), 1);
    tap(list->Data(7)->convertToWorldSpace(engine::Point(260, 20)));
    EXPECT_THAT(picks.rows, ElementsAre(7));

    // The content stops at its ends.
    press(rowPoint(6));
    dragBy({0, 1000});
    release();
    advance(2);
    EXPECT_FLOAT_EQ(table().getContentOffset().y, 0);
}

TEST_F(ListBoxTest, SmallStepsStillMakeATapButOneOfThreePointsDoesNot)
{
    fill(8);
    const engine::Point start = rowPoint(3);
    press(start);
    dragBy({0, 20});
    // Ten steps of two points each.
    release();
    EXPECT_FALSE(list->IsMoved());
    EXPECT_THAT(picks.picks, ElementsAre(3));

    press(rowPoint(3));
    dragBy({0, 30});
    release();
    EXPECT_THAT(picks.picks, ElementsAre(3, -1));
}

// Only a finger beyond the third is refused; once they are lifted, a tap selects again.
TEST_F(ListBoxTest, AThirdFingerIsTakenAndAFourthRefused)
{
    fill(3);
    std::vector<engine::Ref<engine::Touch>> fingers;
    for (int id = 0; id < 4; ++id)
        fingers.push_back(engine::makeRef<engine::Touch>(id, rowPoint(id % 3)));
    EXPECT_TRUE(table().onTouchBegan(fingers[0]));
    EXPECT_TRUE(table().onTouchBegan(fingers[1]));
    EXPECT_TRUE(table().onTouchBegan(fingers[2]));
    EXPECT_FALSE(table().onTouchBegan(fingers[3]));
    for (int id = 2; id >= 0; --id)
        table().onTouchEnded(fingers[id]);
    tap(rowPoint(1));
    EXPECT_EQ(list->GetSelectIndex(), 1);
}

TEST_F(ListBoxTest, ContentShorterThanTheViewDoesNotScroll)
{
    fill(3);
    const engine::Point offset = table().getContentOffset();
    press(rowPoint(1));
    dragBy({0, 60});
    release();
    EXPECT_EQ(table().getContentOffset(), offset);
}

TEST_F(ListBoxTest, ARemovedRowComesBackLastWithItsTextAndItsLookReset)
{
    fill(5);
    D_Canvas* removed = list->Data(2);
    removed->GetControl("pick")->SetTouchEnable(false);
    removed->GetControl("name")->setVisible(false);
    list->Remove(2);
    EXPECT_EQ(list->Count(), 4);
    EXPECT_FALSE(removed->getParent());

    D_Canvas* again = list->Append(true);
    EXPECT_EQ(again, removed);
    EXPECT_EQ(list->GetItemPos(again), 4);
    EXPECT_TRUE(again->GetControl("pick")->IsTouchEnable());
    EXPECT_TRUE(again->GetControl("name")->isVisible());
    EXPECT_EQ(static_cast<D_Label*>(again->GetControl("name"))->GetText(), "2");
    // Its handlers went with the reset: a reused row is given its own again by whoever fills it.
    EXPECT_TRUE(again->GetControl("pick")->GetEvents(D_UI_EvtType::Release).empty());

    list->RemoveAll();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(table().GetFreeCount(), 5);
}

// A list of thousands of rows, a mail box's or a long table's, is filled, emptied and filled again from its pool in
// time that grows with its rows: each row added looked at every row, and each row taken from the pool moved all the
// others.
TEST_F(ListBoxTest, ALongListFillsAndRefillsInTimeThatGrowsWithItsRows)
{
    constexpr int kRows = 6000;
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        engine::Ref<D_ListBox> rows = engine::make<D_ListBox>(300, 200, engine::ScrollView::Direction::Vertical);
        EXPECT_TRUE(rows->SetTemplate(row));
        return [rows, times] {
            for (int round = 0; round < 2; ++round)
            {
                rows->RemoveAll();
                for (int index = 0; index < times * kRows; ++index)
                    rows->Append(false);
            }
            ASSERT_EQ(rows->Count(), times * kRows);
            EXPECT_EQ(rows->GetTableView()->GetFreeCount(), 0);
            // Only the rows in sight hang in the view.
            EXPECT_TRUE(rows->Data(0)->getParent());
            EXPECT_FALSE(rows->Data(times * kRows - 1)->getParent());
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

} // namespace

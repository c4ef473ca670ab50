/*
 * Shows the achievements in a scrolling table together with a counter of those completed. The
 * dialog keeps no copy of the data: as the table's data source it reads ActivityManager's list
 * whenever the table asks for the number of rows or for a row, and AchievementCellUI fills the row
 * from the same list. A refresh therefore only has to update the counter and reload the table. The
 * table is held by a weak reference, so its users test it first.
 */
#include "screens/activity/AchievementUI.h"

#include "player/tasks/ActivityManager.h"
#include "screens/activity/AchievementCellUI.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUIButton.h"

namespace
{
const ActivityManager::QuestList& achievements()
{
    return ActivityManager::singleton()->getAchievements();
}
} // namespace

void AchievementUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { onCloseBtnClicked(); });
    // A key missing from the table shows as itself, in red.
    for (const char* name : {"m_pTextTitle", "m_pTextDone"})
    {
        const Widget label = members[name];
        label.setTextKey(label.ownKey());
    }
}

void AchievementUI::initControls()
{
    engine::Node* holder = members().find("m_pListViewRoot");
    // Without the holder there is no table, and the dialog still works with its counter alone.
    if (!holder)
        return;
    m_list = CUITableView::create(this, holder->getContentSize());
    m_list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    holder->addChild(m_list);
    // The size is kept after the first measurement, so reopening the dialog makes no further
    // sample row. If the sample cannot be made, the size stays zero and is tried again the next
    // time.
    if (m_cellSize.width == 0 && m_cellSize.height == 0)
    {
        if (const AchievementCellUI* sample = AchievementCellUI::createAchievementCell())
            m_cellSize = sample->getContentSize();
    }
}

void AchievementUI::initData()
{
    if (m_list)
        m_list->reloadData();
    setAchievementDone();
}

void AchievementUI::setAchievementDone()
{
    // Without its key the counter keeps what its layout shows.
    const Widget counter = member("m_pTextDoneValue");
    if (!counter || !TextConfigManager::singleton()->tryGetConfig(counter.ownKey()))
        return;
    const ActivityManager* manager = ActivityManager::singleton();
    counter.format(manager->getCompleteAchievementCount(), manager->getMaxAchievementCount());
}

void AchievementUI::refresh()
{
    if (!isVisible())
        return;
    setAchievementDone();
    if (m_list)
        m_list->reloadData();
}

unsigned AchievementUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(achievements().size());
}

// The cast also covers an empty reuse queue, as a null pointer stays null. If the row's layout
// cannot be read, the table gets a blank cell instead of null.
CUITableViewCell* AchievementUI::tableCellAtIndex(CUITableView* table, unsigned row)
{
    auto* cell = dynamic_cast<AchievementCellUI*>(table->dequeueCell());
    if (!cell)
        cell = AchievementCellUI::createAchievementCell();
    if (!cell)
        return CUITableViewCell::create();
    cell->setAchievementCellByIdx(static_cast<int>(row));
    return cell;
}

// The table leaves its parent while the reference still reaches it, and only then is the reference
// cleared. After that, refresh and getController see no table and skip it.
void AchievementUI::closeUI(bool)
{
    if (m_list)
        m_list->removeFromParent();
    m_list.reset();
    CUIDialogManager::closeUI(false);
}

bool AchievementUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                  float& y)
{
    if (!name || std::string_view(name) != "cell" || !m_list || index < 0)
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    // A row that the table does not return, or a cell of another type, becomes null here, and the
    // request goes on to the base class.
    const auto* cell = dynamic_cast<AchievementCellUI*>(m_list->cellAtIndex(static_cast<unsigned>(index)));
    engine::Node* button = cell ? cell->members().probe("m_pBtnGetReward") : nullptr;
    if (!button)
        return CUIDialogManager::getController(node, parent, name, index, x, y);

    // The middle of the button is taken in its own space, so a button of 120 by 40 gives (60, 20).
    // It goes through world space into the space of the table's container.
    const engine::Size size = button->getContentSize();
    const engine::Point world = button->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Node* container = m_list->getContainer();
    const engine::Point local = container->convertToNodeSpace(world);
    // The container serves as node and parent, because x and y are now measured in its space.
    node = parent = container;
    x = local.x;
    y = local.y;
    return true;
}

/*
 * Draws the counts, the income line and the venue grid from what SharkManager and OrbitMapManager
 * hold, and passes taps on to the hero choice, the purchase dialogs or the income request. Opening
 * runs in a fixed order: a sample cell is measured, the table is filled by that measure, and then
 * the manager's callbacks are registered, which closing takes off again. Later changes arrive
 * through those callbacks and redraw counts, grid and income line together. The time of the last
 * collection is static, so the cool-down outlasts a closed dialog.
 */
#include "screens/worldmap/OrbitSharkUI.h"

#include "core/SSTimer.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "net/MessageWriter.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/shop/ShopUI.h"
#include "screens/worldmap/OrbitSharkCheckUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"
#include "screens/worldmap/SharkShared.h"
#include "ui/lists/TableParts.h"

namespace
{
SharkManager& sharks()
{
    return *SharkManager::singleton();
}

// The bubble on the collect button says that the store is filling up.
constexpr float kIncomeBubbleShare = 0.6f;
} // namespace

// Cell

OrbitSharkCell* OrbitSharkCell::createCell()
{
    auto* cell = engine::make<OrbitSharkCell>();
    // A cell without a root node is dropped here, so the measuring in initData and the grid get
    // null instead of an empty cell.
    return cell->getRootNode() ? cell : nullptr;
}

void OrbitSharkCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtnShark", [this] { onCellLayerClicked(); });
    members.onTap("m_pBtnCell", [this] { onCellLayerClicked(); });
    members.onTap("m_pBtnAddShark", [this] { onAddSharkButtonClicked(); });
    members.localise({"m_pTextSharkBtn", "m_pTextAddSharkBtn"});
}

// The id is stored last, after both lookups have succeeded. On an early return the cell therefore
// keeps its old texts together with its old id, and its buttons still act for the venue it shows.
void OrbitSharkCell::onSetVenueID(int venueId)
{
    const SharkInfo* info = sharks().getSharkInfoByVenueID(venueId);
    const MajorPVE* copy = SharkConfig::singleton()->getMajorPVE(venueId);
    if (!info || !copy)
        return;
    member("m_pTextTimeVenue").show().format(info->timesLeft, copy->pveTime);
    // The two buttons exclude each other: with 0 attempts left the buy button takes the place of
    // the extort button, and with 1 or more it is the other way round.
    member("m_pBtnAddShark").setVisible(info->timesLeft == 0);
    member("m_pBtnShark").setVisible(info->timesLeft > 0);
    showShard(copy->chip, member("m_pImgClipIcon"), member("m_pImgHeroQuality"));
    if (const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(venueId))
        member("m_pTextVenueName").format(textOf(stage->nameId));
    member("m_pTextTime").hide();
    m_venueId = venueId;
}

void OrbitSharkCell::onCellLayerClicked() const
{
    OrbitSharkSelectUI::singleton()->showUI(false);
    OrbitSharkSelectUI::singleton()->setVenueID(m_venueId);
}

void OrbitSharkCell::onAddSharkButtonClicked() const
{
    // The callback runs only when the player is short of gems; the overview then closes.
    buyVenueAttempt(m_venueId, [] { OrbitSharkUI::singleton()->closeUI(false); });
}

// Dialog

void OrbitSharkUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnAddSharkTime", [this] { onAddSharkTimesButtonClicked(); });
    members.onTap("m_pBtnShark", [this] { onSharkButtonClicked(); });
    members.localise(
        {"m_pTextTitle", "m_pTextHeroValueTxt", "m_pTextSharkTimeTxt", "m_pTextSharkBtn", "m_pTextVenueValueTxt"});
    m_table = addTable(members["m_pListView"], this, CUIScrollView::Direction::Vertical);
    // Only the width of this size lasts. initData replaces the height with that of one cell, so
    // that a table row is as wide as the list and as high as a venue cell.
    if (m_table)
        m_cellSize = m_table->getViewSize();
    bindHoverHint(members, "m_pBtnHoveringSharkTime", "m_pNodeHoveringSharkTime");
    bindHoverHint(members, "m_pBtnHoveringRacketeer", "m_pNodeHoveringRacketeer");
}

void OrbitSharkUI::initData()
{
    // The sample serves for measuring only and is not added to the grid. With a list 900 wide and
    // cells 280 wide, 900 / 280 is cut to 3 cells per row. A width of 0 gives 0 per row, which
    // numberOfCellsInTableView answers with an empty table.
    if (const OrbitSharkCell* sample = OrbitSharkCell::createCell())
    {
        m_cellSize.height = sample->getContentSize().height;
        const float width = sample->getContentSize().width;
        m_cellsPerRow = width > 0 ? static_cast<int>(m_cellSize.width / width) : 0;
    }
    _showCounts();
    if (m_table)
        m_table->reloadData();
    _showIncomeAndInfo();

    // The reward callback is registered without an owner, so it reaches the dialog through
    // singleton(). The two below are keyed by this, and onClose must pass the same key to remove
    // them.
    sharks().onRegisterGetRewardCallback([](const char* frame) { singleton()->onGetRewardCallback(frame); });
    sharks().onRegisterSharkInofChagned(this, [this] { onSharkInfoChengd(); });
    sharks().onRegisterVenueInfoChanged(this, [this](const std::vector<int>& ids) { onVenueInfoChanged(ids); });
    OrbitMapManager::singleton()->reqQueryIncome();
    // A dialog reopened within the minute has to show the button disabled, since the press time
    // survived the closing.
    member("m_pBtnShark").setEnabled(_canCollect(), true);
}

// This clears the reward callback even when the map's venue had set it.
void OrbitSharkUI::onClose()
{
    sharks().onUnregisterGetRewardCallback();
    sharks().onUnregisterSharkInfoChanged(this);
    sharks().onUnregisterVenueInfoChanged(this);
}

void OrbitSharkUI::_showCounts()
{
    const SharkManager& manager = sharks();
    member("m_pTextVenueValue").format(static_cast<unsigned>(manager.getSharkMap().size()), "");
    member("m_pTextSharkTime").format(manager.getTotlTimes(), manager.getMaxTimes());
    member("m_pTextHeroValue")
        .format(manager.getUnuseHeroCount(),
                static_cast<unsigned>(HeroDataManager::singleton()->getActiveHeroIDList().size()));
    member("m_pBtnAddSharkTime").setVisible(manager.getTotlTimes() < manager.getMaxTimes());
}

void OrbitSharkUI::_showIncomeAndInfo()
{
    for (const char* label : {"m_pTextVenueInfo", "m_pTextVenueInfoElixir", "m_pTextVenueInfoGold"})
        member(label).format();
    // The bubble needs a share strictly above 0.6: at 0.7 it shows and the text takes form 1, at
    // 0.5 it is hidden and the text takes form 0.
    const bool filling = OrbitMapManager::singleton()->getIncomePercent() > kIncomeBubbleShare;
    member("m_pTextSharkNum").setTextKey("bo_bossdom_shark_num", filling ? 1 : 0);
    member("m_pImgSharkBubble").setVisible(filling);
    member("m_pEffectAddShark").setVisible(sharks().getTotlTimes() == 0);
}

void OrbitSharkUI::_reloadKeepingOffset()
{
    if (m_table && isVisible())
        m_table->reloadDataKeepingOffset();
}

// The clock is unsigned: the start value lies 60 seconds before the clock's 0.
bool OrbitSharkUI::_canCollect() const
{
    // The subtraction wraps on purpose. At clock 0 with the start value -60 it yields 60, which is
    // above 59, so the first press passes. After a press at 100, second 159 gives 59 and is
    // refused, and second 160 gives 60 and passes.
    return SSTimer::getTimeCountSEC() - static_cast<uint32_t>(m_nButtonClickedTime) >
           static_cast<uint32_t>(kCollectCoolDown - 1);
}

void OrbitSharkUI::onSharkInfoChengd()
{
    _showCounts();
    _reloadKeepingOffset();
    _showIncomeAndInfo();
}

void OrbitSharkUI::onVenueInfoChanged(const std::vector<int>&)
{
    // The changed ids are not needed, because the whole grid is drawn again.
    onSharkInfoChengd();
}

void OrbitSharkUI::onSharkButtonClicked()
{
    if (!_canCollect())
        return;
    // The time must be stored before onTimer(0), which asks _canCollect and so disables the button
    // at once. The delayed call enables it again 60 seconds later.
    m_nButtonClickedTime = static_cast<int>(SSTimer::getTimeCountSEC());
    OrbitMapManager::singleton()->reqGainIncome();
    onTimer(0);
    DelayCaller::callOnce([](int tag) { singleton()->onTimer(tag); }, kCollectCoolDown * 1000, 0);
}

void OrbitSharkUI::onTimer(int)
{
    // The delayed call can come after the dialog was closed, when there is no button to set;
    // initData sets it at the next opening.
    if (isVisible())
        member("m_pBtnShark").setEnabled(_canCollect(), true);
}

void OrbitSharkUI::onAddSharkTimesButtonClicked()
{
    buyExtortTimes([] { OrbitSharkUI::singleton()->closeUI(false); });
}

void OrbitSharkUI::onGetRewardCallback(const char* frame)
{
    // The grid is drawn again first, then the result dialog is shown, and only after that given
    // its message.
    _reloadKeepingOffset();
    OrbitSharkCheckUI::singleton()->showUI(false);
    OrbitSharkCheckUI::singleton()->onSetRewardInfo(frame);
}

unsigned OrbitSharkUI::numberOfCellsInTableView(CUITableView*)
{
    if (m_cellsPerRow <= 0)
        return 0;
    const auto venues = static_cast<unsigned>(sharks().getSharkMap().size());
    const auto perRow = static_cast<unsigned>(m_cellsPerRow);
    // Rounds up, so that a last row that is not full still counts: 7 venues at 3 per row give (7 +
    // 2) / 3 = 3 rows.
    return (venues + perRow - 1) / perRow;
}

CUITableViewCell* OrbitSharkUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* row = table->reuseCell<GridRow>(m_cellSize.width, std::max(m_cellsPerRow, 0));
    const std::vector<int>& ids = sharks().getSharkIDList();
    // The first venue of the row: row 2 at 3 per row starts at position 6 of the id list.
    const size_t start = static_cast<size_t>(index) * static_cast<size_t>(std::max(m_cellsPerRow, 0));
    if (m_cellsPerRow <= 0 || start >= ids.size())
        return row;
    int place = 0;
    for (size_t next = start; next < ids.size() && place < m_cellsPerRow; ++next)
    {
        // An id without info takes up no place, so the cells of a row stand without gaps; place
        // moves on only after a venue was found.
        const SharkInfo* info = sharks().getSharkInfoByVenueID(ids[next]);
        if (!info)
            continue;
        if (OrbitSharkCell* cell = row->showCell<OrbitSharkCell>(place))
            cell->onSetVenueID(info->venueId);
        ++place;
    }
    // A reused row may still show cells from its earlier use. With 7 venues at 3 per row, the last
    // row fills place 0 and hides from place 1 on.
    row->hideItemsFrom(place);
    return row;
}

bool OrbitSharkUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                 float& y)
{
    // The null test must come first, since a string_view cannot be built from a null pointer.
    // Other names, and cells that cannot be found, go on to the general search.
    if (name && std::string_view(name) == "cell" && pointAtGridItem(m_table, m_cellsPerRow, index, node, parent, x, y))
        return true;
    return CUIDialogManager::getController(node, parent, name, index, x, y);
}

/*
 * Turns one server reward message into a result screen. Binding the layout creates the reward
 * table and gathers the hero slots, then initData measures a sample cell to find how many rewards
 * fit side by side. onSetRewardInfo replaces m_rewards, reloads the table, puts the owned heroes
 * into the slots and fills in the venue and its shard. The table keeps no rewards itself: its
 * callbacks read m_rewards and m_cellsPerRow whenever it asks for rows.
 */
#include "screens/worldmap/OrbitSharkCheckUI.h"

#include "city/dialogs/HeroCells.h"
#include "data/items/ItemConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "net/MessageReader.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/worldmap/SharkShared.h"
#include "ui/lists/TableParts.h"

#include <algorithm>

namespace
{
// Byte offsets in the reward message: the reward count, the venue and three hero ids are read from
// offsets 4 to 20, and the reward records follow from 24, each an item id and a count of 4 bytes.
constexpr size_t kFirstReward = 24;
constexpr size_t kRewardSize = 8;
constexpr int kHeroesSent = 3;

// Centred in the slot, whatever the anchor of its layout.
void placeInMiddle(engine::Node& cell, engine::Node& slot, int tag)
{
    cell.ignoreAnchorPointForPosition(false);
    cell.setAnchorPoint({0.5f, 0.5f});
    cell.setPosition({slot.getContentSize().width / 2, slot.getContentSize().height / 2});
    slot.addChild(&cell, tag, tag);
}
} // namespace

OrbitRewardCell* OrbitRewardCell::createCell()
{
    auto* cell = engine::make<OrbitRewardCell>();
    return cell->getRootNode() ? cell : nullptr;
}

void OrbitRewardCell::setItemID(int itemId, int count)
{
    m_itemId = itemId;
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
    if (!item)
        return;
    member("m_ImgHerocellIcon").setPicture(item->iconFile);
    ItemCellUI::setItemQuality(member("m_ImgHerocellBg").node(), itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
    member("m_TextHerolv").format(count);
    member("m_pSharkItemName").format(textOf(item->nameId));
}

void OrbitSharkCheckUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    closeOnTap("m_pBtnUpgrade");
    m_table = addTable(members["m_pItemView"], this, CUIScrollView::Direction::Vertical);
    // Starts as the whole view. initData replaces only the height, so a row stays as wide as the
    // table.
    m_cellSize = m_table ? m_table->getViewSize() : engine::Size();
    m_heroSlots.clear();
    // A slot that the layout lacks still gets an entry, a null one, which _showHeroes checks for.
    for (int slot = 1; slot <= kHeroesSent; ++slot)
        m_heroSlots.emplace_back(members.find(numbered("m_pImgHeroQuality_", slot)));
    members.localise({"m_pTextHeroback", "m_pTextSelect", "m_pTextTitle"});
}

void OrbitSharkCheckUI::initData()
{
    m_cellsPerRow = 0;
    if (const OrbitRewardCell* sample = OrbitRewardCell::createCell(); sample && m_table)
    {
        m_cellSize.height = sample->getContentSize().height;
        const float width = sample->getContentSize().width;
        // Rounded down to whole cells: a view 500 wide with cells 120 wide gives 4. It stays 0
        // without a sample, and the table then has no rows.
        m_cellsPerRow = width > 0 ? static_cast<int>(m_cellSize.width / width) : 0;
    }
    if (m_table)
        m_table->reloadData();
}

void OrbitSharkCheckUI::onSetRewardInfo(const char* frame)
{
    if (!frame)
        return;
    const MessageReader msg(frame);
    m_rewards.clear();
    // A negative count is read as none. With a count of 2 the records lie at 24 and 32.
    for (const MessageReader entry : msg.records(kFirstReward, kRewardSize, std::max(msg.i32(4), 0)))
        m_rewards.emplace_back(entry.i32(0), entry.i32(4));
    if (m_table)
        m_table->reloadData();

    _showHeroes({msg.i32(12), msg.i32(16), msg.i32(20)});

    const int venueId = msg.i32(8);
    if (const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(venueId))
        member("m_pTextVenueName").format(textOf(stage->nameId));
    if (const MajorPVE* copy = SharkConfig::singleton()->getMajorPVE(venueId))
    {
        // Only a hero the player owns styles the shard's frame, as only those fill the slots.
        HeroDataManager& heroes = *HeroDataManager::singleton();
        const bool owned = heroes.getActiveHeroList().contains(heroes.getHeroIDByHeroClipItemID(copy->chip));
        showShard(copy->chip, member("m_pImgHeroIcon"), owned ? member("m_pImgCheckQuality") : Widget());
    }
}

// The heroes the player owns fill the slots in order, up to the first slot that the layout lacks. Any other id, 0
// among them, is no hero: the hero table also knows heroes that the player has not yet won.
void OrbitSharkCheckUI::_showHeroes(const std::vector<int>& heroIds)
{
    size_t slot = 0;
    for (const int heroId : heroIds)
    {
        if (slot >= m_heroSlots.size() || !m_heroSlots[slot])
            break;
        if (!HeroDataManager::singleton()->getActiveHeroList().contains(heroId))
            continue;
        // The slot advances only for an owned hero, so ids 7, 0 and 9 with 7 and 9 owned fill the
        // first two slots without a gap.
        engine::Node& holder = *m_heroSlots[slot++];
        auto* cell = dynamic_cast<HeroDefanceSelectCell*>(holder.getChildByTag(SC_SELECT_HERO_TAG));
        if (!cell && (cell = HeroDefanceSelectCell::createCell()))
            placeInMiddle(*cell, holder, SC_SELECT_HERO_TAG);
        if (!cell)
            continue;
        cell->setHeroID(false, heroId, false);
        cell->setVisible(true);
    }
    // Portraits stay in their slots between messages, so those of an earlier, larger party must be
    // hidden.
    for (; slot < m_heroSlots.size(); ++slot)
    {
        engine::Node* holder = m_heroSlots[slot];
        if (engine::Node* cell = holder ? holder->getChildByTag(SC_SELECT_HERO_TAG) : nullptr)
            cell->setVisible(false);
    }
}

unsigned OrbitSharkCheckUI::numberOfCellsInTableView(CUITableView*)
{
    if (m_cellsPerRow <= 0)
        return 0;
    const auto perRow = static_cast<size_t>(m_cellsPerRow);
    // Rounded up, so that a part-filled last row counts: 7 rewards at 3 per row give (7 + 2) / 3 =
    // 3 rows.
    return static_cast<unsigned>((m_rewards.size() + perRow - 1) / perRow);
}

CUITableViewCell* OrbitSharkCheckUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* row = table->reuseCell<GridRow>(m_cellSize.width, m_cellsPerRow);
    const size_t start = static_cast<size_t>(index) * static_cast<size_t>(std::max(m_cellsPerRow, 0));
    int place = 0;
    for (; place < m_cellsPerRow && start + place < m_rewards.size(); ++place)
    {
        auto& cell = row->showItem<OrbitRewardCell>(place);
        cell.setTouchEnabled(false);
        cell.setItemID(m_rewards[start + place].first, m_rewards[start + place].second);
    }
    // A reused row may still hold items from its earlier place. With 7 rewards at 3 per row, the
    // last row shows one and hides places 1 and 2.
    row->hideItemsFrom(place);
    return row;
}

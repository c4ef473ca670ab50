// The own-guild screen's donation tab: the bag items that the guild takes, the count chosen of each, the donation and
// the guild's ranking of donors.
#include "screens/guild/GuildMainUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/items/ItemConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/bag/BagManager.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildDonateCell.h"
#include "screens/guild/GuildMemberCell.h"
#include "screens/guild/GuildRows.h"
#include "ui/TipUIMgr.h"

#include <vector>

namespace
{
constexpr int kDonationRanking = 1;
constexpr size_t kPairsPerDonation = 10;
// Room for a full message: ten pairs of 8 bytes from offset 12 on, 12 + 10 * 8 = 92.
constexpr size_t kDonationLength = 92;
} // namespace

// Rebuilds the choice from the bag, so entering the tab drops whatever was chosen before. The map
// has to be complete before reloadData, since the table's rows are read from it. m_nOwnCount is a
// copy taken here and later bounds the counts that onDonateItemChanged accepts.
void GuildMainUI::_tabChangdToDonate()
{
    m_mapDonateItem.clear();
    for (const auto& [id, item] : BagManager::singleton()->getClientItemList())
    {
        // Only items with a positive donation value are offered.
        if (!item || !item->config || item->config->clanDonate <= 0)
            continue;
        m_mapDonateItem[id] = {.m_nItemId = id,
                               .m_nDonateValue = item->config->clanDonate,
                               .m_nOwnCount = item->count,
                               .m_nSelectCount = 0};
    }
    Widget(m_pTextdonate_hint_none).setVisible(m_mapDonateItem.empty());
    Widget(m_pLayerTip).setVisible(!m_mapDonateItem.empty());
    if (m_pTableDonateItem)
        m_pTableDonateItem->reloadData();
    _showDonateValue(0);
}

// Sums chosen pieces times value: 3 pieces worth 20 and 1 worth 50 give 110. Items not chosen stay
// in the map with a count of 0 and add nothing.
int GuildMainUI::_getDonateValue() const
{
    // 32-bit arithmetic that wraps, as the server adds it up.
    int total = 0;
    for (const auto& [id, item] : m_mapDonateItem)
        total += item.m_nSelectCount * item.m_nDonateValue;
    return total;
}

// The total is shown only in a bitmap-font label, in its key's style; another kind keeps the layout's text.
void GuildMainUI::_showDonateValue(int total) const
{
    const auto found = m_mapLabelInfo.find("m_pTextDonateGetValue");
    if (found == m_mapLabelInfo.end())
        return;
    if (const Widget label(found->second.m_pLabel); label.as<engine::LabelBMFont>())
        label.setText(formatted(found->second.m_strText, total));
}

// Fills one table row with up to perRow tiles, taken from the map in its own order. With 4 per row
// and 10 items, row 2 starts at item 8, fills slots 0 and 1 and hides slots 2 and 3. A row past
// the end, or a row size of zero or less, leaves the cell as it came.
CUITableViewCell* GuildMainUI::_tableCellDonateItemSelected(CUITableViewCell* cell, unsigned index)
{
    const int perRow = m_nDonateItemsPerRow;
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(std::max(perRow, 0));
    if (perRow <= 0 || first >= m_mapDonateItem.size())
        return cell;

    auto entry = std::next(m_mapDonateItem.begin(), static_cast<std::ptrdiff_t>(first));
    int slot = 0;
    for (; slot < perRow && entry != m_mapDonateItem.end(); ++slot, ++entry)
    {
        const DonateItemInfo& item = entry->second;
        // The slot number is the tile's tag, so a reused cell finds its earlier tiles and only
        // refills them. The callback is therefore set just once, at creation; it passes the item
        // id along, which keeps it right after the tile has moved to another item.
        auto* tile = dynamic_cast<GuildDonateCell*>(cell->getChildByTag(slot));
        if (tile)
            tile->setItem(item.m_nItemId, item.m_nSelectCount);
        else if ((tile = GuildDonateCell::createCell(item.m_nItemId, item.m_nSelectCount)))
        {
            tile->onSetTouchCallBack(this, [this](int itemId, int count) { onDonateItemChanged(itemId, count); });
            cell->addChild(tile, slot, slot);
            // The row of tiles stands centred.
            const float width = tile->getContentSize().width;
            // The margin is reckoned from a full row, so a short last row keeps the columns of the
            // rows above. In a cell 500 wide with four tiles of 120 the margin is 10, and slot 2
            // stands at 250.
            tile->ignoreAnchorPointForPosition(false);
            tile->setAnchorPoint({0, 0});
            tile->setPosition(width * static_cast<float>(slot) +
                                  (m_sizeDonateItemCell.width - width * static_cast<float>(perRow)) / 2,
                              0);
        }
        else
            continue;
        // A reused tile may have been hidden while its cell served a shorter row.
        tile->setVisible(true);
    }
    for (; slot < perRow; ++slot)
    {
        if (engine::Node* left = cell->getChildByTag(slot))
            left->setVisible(false);
    }
    return cell;
}

// Takes a tile's report into the map, which is what the total and the donation are read from. A
// count outside 0 to m_nOwnCount, or an item not on offer, leaves both the choice and the shown
// total as they were.
void GuildMainUI::onDonateItemChanged(int itemId, int count)
{
    const auto found = m_mapDonateItem.find(itemId);
    if (found == m_mapDonateItem.end() || count > found->second.m_nOwnCount || count < 0)
        return;
    found->second.m_nSelectCount = count;
    _showDonateValue(_getDonateValue());
}

// The choice stays after sending: pressing again donates the same again.
void GuildMainUI::onDonateButtonClicked()
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [id, item] : m_mapDonateItem)
    {
        if (item.m_nSelectCount > 0)
            pairs.emplace_back(id, item.m_nSelectCount);
    }
    if (pairs.empty())
    {
        TipUIMgr::singleton()->showSystemTip("g_donate_hint_nonething");
        return;
    }
    // Splits the choice into messages of at most ten pairs: 23 chosen items go out as 10, 10 and
    // 3.
    for (size_t first = 0; first < pairs.size(); first += kPairsPerDonation)
    {
        const size_t count = std::min(kPairsPerDonation, pairs.size() - first);
        MessageWriter donation(MsgId::DonateToGuild, kDonationLength);
        donation.i32(8, static_cast<int>(count));
        // Each pair is the item id followed by its count, 8 bytes in all: pair 0 lies at 12 and
        // 16, pair 1 at 20 and 24. The number of pairs at offset 8 tells how many of the slots are
        // filled.
        for (size_t pair = 0; pair < count; ++pair)
            donation.i32(12 + 8 * pair, pairs[first + pair].first).i32(16 + 8 * pair, pairs[first + pair].second);
        donation.send();
    }
}

// The layers switch right after the request, without waiting for its answer.
void GuildMainUI::onDonateRankButtonClicked()
{
    _reqMemberList(kDonationRanking);
    Widget(m_pLayerDonateItem).hide();
    Widget(m_pListDonateRank).show();
    Widget(m_pMainBacklayer).show();
}

// m_vecDonateRankId gives the order of the ranking and m_mapMemberInfo the record behind each id.
// An id without a record leaves the cell unchanged.
CUITableViewCell* GuildMainUI::_tableCellDonateRank(CUITableViewCell* cell, unsigned index)
{
    if (index >= m_vecDonateRankId.size())
        return cell;
    const auto record = m_mapMemberInfo.find(m_vecDonateRankId[index]);
    if (record == m_mapMemberInfo.end())
        return cell;
    bool isNew = false;
    // A new row is made empty and gets its content from setGuildMemberInfo below, the same way as
    // a reused one.
    GuildMemberCell* row = guild_rows::rowCell<GuildMemberCell>(
        cell, m_sizeDonateRankCell, [] { return GuildMemberCell::createCell(0, nullptr); }, isNew);
    if (!row)
        return cell;
    // A reused row already has its callback from the time it was made.
    if (isNew)
        row->bindCellCallback(this, [this](const MenuItemUserInfo& info) { onCellClicked(info); });
    row->setGuildMemberInfo(static_cast<int>(index), &record->second);
    return cell;
}

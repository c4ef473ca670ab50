/*
 * Shows one bag item as a tile and turns taps into a chosen count between zero and what the bag
 * holds. Both tap handlers check their limit, pass the new count to setSelectedCount, which
 * redraws the tile, and then report it to the owner. Filling the tile through setItem takes the
 * same drawing path but reports nothing, so a table can refill its tiles without hearing its own
 * values back.
 */
#include "screens/guild/GuildDonateCell.h"

#include "data/items/ItemConfigMgr.h"
#include "player/bag/BagManager.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/widgets/CUISprite.h"

GuildDonateCell* GuildDonateCell::createCell(int itemId, int count)
{
    auto* cell = engine::make<GuildDonateCell>();
    if (!cell->loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    cell->setItem(itemId, count);
    return cell;
}

void GuildDonateCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtnCutdown", [this] { onCutdownItemButtonClicked(); });
    members.onTap("m_pBtnDonateCell", [this] { onAddItemButtonClicked(); });
    m_pImgItemIcon = members.find<CUISprite>("m_pImgItemIcon");
    m_pTextDonateNum = members.find<CUILabelBMFont>("m_pTextDonateNum");
    m_pBtnCutdown = members.find("m_pBtnCutdown");
}

void GuildDonateCell::setItem(int itemId, int count)
{
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(itemId);
    if (!item)
        return;
    // The id must be stored before setSelectedCount runs, because that method looks the item up
    // again by m_nItemId to write the owned count.
    m_nItemId = itemId;
    CUISprite::initWithFile(m_pImgItemIcon, item->config->iconFile);
    setSelectedCount(count);
}

void GuildDonateCell::setSelectedCount(int count)
{
    m_nSelectedCount = count;
    Widget(m_pBtnCutdown).setVisible(count > 0);
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(m_nItemId);
    if (!item)
        return;
    // Both keys get the same two arguments, owned first and chosen second.
    Widget(m_pTextDonateNum).setText(formatted(count > 0 ? SELECT_COUNT_TID : UN_SELECT_TID, item->count, count));
}

void GuildDonateCell::onSetTouchCallBack(const void* owner, const ChangeCallback& callback)
{
    m_pCallBackTarget = owner;
    if (owner)
        m_fnCallBack = callback;
}

// The limit is what the bag holds at the tap, not when the tile was filled.
void GuildDonateCell::onAddItemButtonClicked()
{
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(m_nItemId);
    // With 3 pieces in the bag the fourth tap ends here, without a redraw or a report.
    if (!item || m_nSelectedCount >= item->count)
        return;
    setSelectedCount(m_nSelectedCount + 1);
    _report();
}

void GuildDonateCell::onCutdownItemButtonClicked()
{
    if (m_nSelectedCount <= 0)
        return;
    setSelectedCount(m_nSelectedCount - 1);
    _report();
}

void GuildDonateCell::_report() const
{
    if (m_pCallBackTarget && m_fnCallBack)
        m_fnCallBack(m_nItemId, m_nSelectedCount);
}

/*
 * Both buttons ask the listener first and then go through setSelectedCount to setItemID, the one
 * place where the count is clamped and the cell redrawn. The listener therefore hears of a step
 * while the cell still holds the old count. Each redraw reads the bag again, so the owned count
 * follows it.
 */
#include "screens/hero/SkillUpgradeCell.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/items/ItemConfigMgr.h"
#include "player/bag/BagManager.h"
#include "screens/bag/ItemCellUI.h"
#include "ui/widgets/CUIButton.h"

#include <algorithm>

namespace
{
// A held button repeats its click: first after this, then every interval.
constexpr int kRepeatDelayMs = 450;
constexpr int kRepeatIntervalMs = 80;
} // namespace

SkillUpgradeCell::SkillUpgradeCell()
{
    setTouchEnabled(true);
}

SkillUpgradeCell* SkillUpgradeCell::createCell(int itemId, int count, engine::Node* parent)
{
    SkillUpgradeCell* cell = engine::make<SkillUpgradeCell>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setItemID(itemId, count);
    if (parent)
        parent->addChild(cell);
    return cell;
}

void SkillUpgradeCell::bindController(UIMembers& members)
{
    // A button that the layout lacks is passed over, and the cell works without that step.
    const auto repeating = [&members](std::string_view name, const UIMembers::Action& action) {
        if (auto* button = members.find<CUIButton>(name))
        {
            members.onTap(button, action);
            button->setTimeHit(true, kRepeatIntervalMs, kRepeatDelayMs);
        }
    };
    repeating("m_pBtnCutDown", [this] { onCutDownItemButtonClicked(); });
    repeating("m_pBtnAddItem", [this] { onAddItemButtonClicked(); });
}

void SkillUpgradeCell::setItemID(int itemId, int count)
{
    // Set before the bag is asked, so the cell carries the new id even when the item is not found.
    m_itemId = itemId;
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(itemId);
    if (!item)
        return;
    // Read before the clamp, which depends on it: with 5 in the bag, a count of 7 becomes 5 and -1
    // becomes 0.
    m_ownedCount = item->count;
    m_selectedCount = std::max(std::min(count, m_ownedCount), 0);

    // Only a bitmap-font count label is the cell's; without one, neither the count nor the minus is touched.
    if (const Widget text = member("m_pTextItemValue"); text.as<engine::LabelBMFont>())
    {
        if (auto* minus = members().find<CUIButton>("m_pBtnCutDown"))
            minus->setVisible(m_selectedCount != 0);
        if (m_selectedCount != 0)
            text.setTextKey("h_autoskill_num2", m_selectedCount, m_ownedCount);
        else
            text.setTextKey("h_autoskill_num1", m_ownedCount);
    }
    if (const ItemConfig* config = ItemConfigMgr::singleton()->getItemConfig(itemId))
        member("m_pImgItemIcon").setPicture(config->iconFile);
    ItemCellUI::setItemQuality(member("m_pImgBg").node(), itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
}

void SkillUpgradeCell::setClickItemListener(void* owner, const ClickListener& listener)
{
    // The owner is only compared with null and never called through; the listener has to carry all
    // that it needs.
    m_listenerOwner = owner;
    if (owner)
        m_listener = listener;
}

void SkillUpgradeCell::onAddItemButtonClicked()
{
    // Without an owner or a listener the step goes ahead unasked. At the bag's count the clamp in
    // setItemID keeps the number where it is.
    if (m_listenerOwner && m_listener && !m_listener(kAdd, m_itemId))
        return;
    setSelectedCount(m_selectedCount + 1);
}

void SkillUpgradeCell::onCutDownItemButtonClicked()
{
    if (m_listenerOwner && m_listener && !m_listener(kCutDown, m_itemId))
        return;
    // At zero the clamp holds the count there, and the minus button is hidden when the layout has
    // the bitmap-font label.
    setSelectedCount(m_selectedCount - 1);
}

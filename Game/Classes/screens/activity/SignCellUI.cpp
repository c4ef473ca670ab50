/*
 * Draws one calendar row and turns taps on it into day selections. Binding collects the widgets of
 * the five slots and hangs an effect in each slot that has a holder; showCell() then paints the
 * slots for a given row and may be called again for another. The row number it stores is what
 * _clkBtn() uses to work out the tapped day. The selected day and the pending sign-in effect are
 * kept by ActivityUI, not here.
 */
#include "screens/activity/SignCellUI.h"

#include "Engine/layout/TimelinePlayer.h"
#include "data/items/SignConfigMgr.h"
#include "screens/activity/ActivityUI.h"
#include "screens/bag/ItemCellUI.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUIButton.h"

SignCellUI::~SignCellUI()
{
    for (tSignDaySlot& slot : m_aDaySlots)
    {
        // The player is held weakly and may already be gone, together with its effect; only those
        // still alive are taken out of their holders.
        if (slot.m_pEffectAnim)
        {
            if (engine::Node* root = slot.m_pEffectAnim->getRootNode())
                root->removeFromParentAndCleanup(true);
        }
        slot.m_pEffectAnim = nullptr;
    }
}

SignCellUI* SignCellUI::createCell(engine::Node* parent)
{
    SignCellUI* cell = engine::make<SignCellUI>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    if (parent)
        parent->addChild(cell);
    return cell;
}

void SignCellUI::bindController(UIMembers& members)
{
    for (int index = 0; index < kDaysPerRow; ++index)
    {
        tSignDaySlot& slot = m_aDaySlots[static_cast<size_t>(index)];
        const int number = index + 1;
        // The closure keeps the slot and not the day, because the same button stands for another
        // day once showCell() is given another row. Slots count from 0, the layout's members from
        // 1.
        if (auto* button = members.find<CUIButton>(numbered("m_pBtn", number)))
            slot.m_pBtn = members.onTap(button, [this, index] { _clkBtn(index); });
        slot.m_pTextDay = members[numbered("m_pTextDay", number)];
        slot.m_pImgBg = members[numbered("m_pImgBg", number)];
        slot.m_pImgFlag = members[numbered("m_pImgFlag", number)];
        slot.m_pImgSelect = members[numbered("m_pImgSelect_", number)];
        slot.m_pTextSignNum = members[numbered("m_pTextSignNum", number)];
        slot.m_pImgSignQuality = members[numbered("m_pImgSignQuality", number)];
        slot.m_pLayerEffect = members[numbered("m_pLayerEffect_", number)];
    }
    for (tSignDaySlot& slot : m_aDaySlots)
    {
        slot.m_pEffectAnim = nullptr;
        engine::Node* holder = slot.m_pLayerEffect.node();
        engine::TimelinePlayer* player = nullptr;
        // Without a holder nothing is read, and the slot's player stays null, which showCell()
        // allows for.
        engine::Node* root = holder ? SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(),
                                                                 ActivityUI::SC_SIGN_EFFECT_PATH, nullptr, &player)
                                    : nullptr;
        if (!root)
            continue;
        holder->addChild(root);
        slot.m_pEffectAnim = player;
        // Each effect starts on this timeline; showCell() runs "1" instead on the day that has
        // just been signed.
        if (player)
            player->run("2");
    }
}

void SignCellUI::showCell(int row, const MSG_RESP_SIGN& sign)
{
    m_nRow = row;
    ActivityUI* page = ActivityUI::singleton();
    for (int index = 0; index < kDaysPerRow; ++index)
    {
        tSignDaySlot& slot = m_aDaySlots[static_cast<size_t>(index)];
        // Row 2, index 3 gives 5 * 2 + 3 + 1 = day 14.
        const int day = kDaysPerRow * row + index + 1;
        slot.m_pTextDay.setTextKey(day == 1 ? "m_sign_serial_1" : "m_sign_serial", day);
        const bool isSigned = sign.isDaySigned(day);
        // Set before the reward is looked up, so a day without a reward still shows whether it is
        // signed.
        slot.m_pImgFlag.setVisible(isSigned);
        slot.m_pLayerEffect.setVisible(isSigned);

        const TotalSignReward* reward = SignConfigMgr::singleton()->getTotalSignReward(sign.signNum, day);
        if (!reward)
        {
            // Mends a reused row that would go on showing another day's reward on a day that has none.
            slot.m_pImgBg.hide();
            slot.m_pTextSignNum.hide();
            slot.m_pImgSignQuality.hide();
            slot.m_pImgSelect.hide();
            continue;
        }
        const RewardTriple& award = reward->mainAward;
        if (const std::string path = ActivityUI::getResImg(award.kind, award.id); !path.empty())
            slot.m_pImgBg.setPicture(path);
        slot.m_pImgBg.show();
        slot.m_pTextSignNum.show().setTextKey("m_sign_num", award.count);
        slot.m_pImgSelect.setVisible(day == page->getSelDay());
        ItemCellUI::setItemQuality(slot.m_pImgSignQuality.show().node(), award.id, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
        // Rows are filled one by one, so the request waits until the row with today's day comes
        // up, and is cleared there so that later repaints do not play it again. It is cleared even
        // if the slot has no player.
        if (page->isSignEffectPending() && day == sign.signDay)
        {
            if (slot.m_pEffectAnim)
                slot.m_pEffectAnim->run("1");
            page->clearSignEffect();
        }
    }
}

void SignCellUI::_clkBtn(int slot)
{
    // The reverse of the sum in showCell(): slot 3 of row 2 selects day 14.
    ActivityUI::singleton()->selDay(kDaysPerRow * m_nRow + slot + 1);
}

/*
 * Draws the guild's flag shop and sends the order to buy a flag. Binding readies the slots and
 * keeps the texts of their labels as templates; _onInitShow then fills the page from the guild
 * data, the flag table and the level of the hall whose index show() stored. The same redraw runs
 * again when the guild reports a change in its techs, so the page never alters its own numbers
 * after a purchase. The callback is registered in initData and has to be taken off before the
 * dialog goes, because it captures the dialog. A tap on a held flag swaps the main layer for the
 * details layer, and the back button swaps them again.
 */
#include "screens/guild/BuyGuildBufferUI.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "data/city/BuildConfigManager.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildMainUI.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

namespace
{
constexpr int kBuy = 1; // 0 puts a flag on sale, from the guild's tech list.
constexpr int kPiecesPerPurchase = 1;
} // namespace

// Icon, name and value are visible exactly when the lock and its tip are not. Unlocking shows all
// three even for a slot without a flag, so setFlagID has to run after it to hide them again.
void BuyGuildBufferUI::FlagUIInfo::setLock(bool lock)
{
    if (m_pButton)
        m_pButton->setEnabled(!lock, true);
    for (engine::Node* shown : {static_cast<engine::Node*>(m_pIcon.get()), m_pName.get(), m_pValue.get()})
        Widget(shown).setVisible(!lock);
    Widget(m_pLock).setVisible(lock);
    Widget(m_pTip).setVisible(lock);
    m_bLocked = lock;
}

void BuyGuildBufferUI::FlagUIInfo::setFlagID(int id, int count)
{
    // The lookup decides whether the slot counts as filled: an id that the table lacks hides the
    // three widgets and clears m_bHasFlag, and a later tap on the slot then does nothing.
    const CorpSkillInfo* flag = CorpsConfig::singleton()->getCorpSkillInfoByID(id);
    for (engine::Node* shown : {static_cast<engine::Node*>(m_pIcon.get()), m_pName.get(), m_pValue.get()})
        Widget(shown).setVisible(flag != nullptr);
    if (!flag)
    {
        m_bHasFlag = false;
        return;
    }
    Widget(m_pIcon).setPicture(flag->imageIcon);
    // The label is formatted from the template kept at binding, not from its current text, which
    // earlier calls have already filled in.
    Widget(m_pName).setText(formatted(m_strNameTID, textOf(flag->nameId)));
    Widget(m_pValue).setText(formatted(m_strValueTID, count));
    m_bHasFlag = true;
    m_nFlagId = id;
}

void BuyGuildBufferUI::show(int buildingIndex, bool immediately)
{
    // The index is stored before the dialog is shown, because _onInitShow looks up the hall with
    // it.
    m_nBuildingIndex = buildingIndex;
    showUI(immediately);
}

void BuyGuildBufferUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnGuild", [this] {
        GuildMainUI::singleton()->showUI(false);
        GuildDataManager::singleton()->unregistGuildInfoChangedCallback(this);
        closeUI(false);
    });
    members.onTap("m_pBtnBack", [this] { onBackButtonClicked(); });
    members.onTap("m_pBtnBuy", [this] { onBuyButtonClicked(); });

    // Starts from empty slots, so that no flag or widget of an earlier layout carries over into
    // this one.
    m_slots = {};
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        FlagUIInfo& info = m_slots[static_cast<size_t>(slot)];
        // Slots count from 0 while the layout's names count from 1: slot 0 owns m_pLayerFlag_1,
        // slot 2 owns m_pLayerFlag_3.
        info.m_nIndex = slot;
        info.m_pButton = members.find<CUIButton>(numbered("m_pLayerFlag_", slot + 1));
        if (info.m_pButton)
            members.onTap(info.m_pButton.get(), [this, slot] { onFlagButtonClicked(slot); });
        info.m_pIcon = members.find<CUISprite>(numbered("m_pImgFalgIcon_", slot + 1));
        info.m_pLock = members.find(numbered("m_pImgLock_", slot + 1));
        info.m_pName = members.find(numbered("m_pTextFlagName_", slot + 1));
        info.m_strNameTID = Widget(info.m_pName).text();
        info.m_pValue = members.find(numbered("m_pTextFlagValue_", slot + 1));
        info.m_strValueTID = Widget(info.m_pValue).text();
        info.m_pTip = members.find(numbered("m_pTextTip_", slot + 1));
        Widget(info.m_pTip).localise();
        // A slot stays locked until _onInitShow has compared its index with the hall's open slots.
        info.setLock(true);
    }
    members.localise(
        {"m_pTextBtnGuild", "m_pTextTitle", "m_pTextValueTxt_1", "m_pTextValueTxt_2", "m_pTextValueTxt_3"});
}

void BuyGuildBufferUI::initData()
{
    members().hide({"m_pLayerFlagInfo", "m_pFlagBacklayer"});
    GuildDataManager::singleton()->registerGuildInfoChangedCallback(
        this, [this](const MySelfGuildInfo& info, int flags) { onPlayerGuildInfoChanged(info, flags); });
    _onInitShow();
}

void BuyGuildBufferUI::onClose()
{
    GuildDataManager::singleton()->unregistGuildInfoChangedCallback(this);
}

void BuyGuildBufferUI::onPlayerGuildInfoChanged(const MySelfGuildInfo&, int flags)
{
    // The flags are a bit set; a change without the techs bit leaves the page as it stands.
    if (flags & E_GuildChange_Techs)
        _onInitShow();
}

void BuyGuildBufferUI::_onInitShow()
{
    const GuildDataManager& guilds = *GuildDataManager::singleton();
    const MySelfGuildInfo& guild = guilds.getPlayerGuildInfo();
    // An id of 0 means that nothing is on sale. An id missing from the table ends up as the same
    // null, so the price row and the buy button are hidden in both cases.
    const CorpSkillInfo* onSale =
        guild.activeBuffId != 0 ? CorpsConfig::singleton()->getCorpSkillInfoByID(guild.activeBuffId) : nullptr;

    members().setVisible({"m_pTextValueTxt_1", "m_pTextTxt_1", "m_pImgFlagIcon", "m_pBtnBuy"}, onSale != nullptr);
    member("m_pTextFlagName").format(textOf(onSale ? onSale->nameId : SC_UN_SELL_FLAG_TID), "", "");
    if (onSale)
    {
        member("m_pImgFlagIcon").setPicture(onSale->imageIcon);
        member("m_pTextCost").format(onSale->buyPersonalMoney);
    }

    // The hall's level opens a slot for each entry of its evolution list.
    size_t openSlots = 0;
    int capacity = 0;
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    const CCityController* hall = city ? city->getBuilding(m_nBuildingIndex) : nullptr;
    // If the city, the hall or its level is missing, both numbers stay 0 and all the slots are
    // shown locked.
    if (const BuildConfigLV* level = hall ? hall->getLevelConfig() : nullptr)
    {
        openSlots = level->evolution.size();
        capacity = level->resourcesStored;
    }

    const std::map<int, int>& held = guilds.getMyselfBufferList();
    // The map hands out the flags by ascending id, and they fill the open slots from the left.
    // With two slots open and flags 3, 5 and 9 held, slots 0 and 1 show 3 and 5, slot 2 is locked
    // and 9 is not shown.
    auto next = held.begin();
    for (FlagUIInfo& slot : m_slots)
    {
        if (static_cast<size_t>(slot.m_nIndex) >= openSlots)
        {
            slot.setLock(true);
            continue;
        }
        slot.setLock(false);
        // Empties the slot first, since it may still hold a flag from the previous draw and there
        // may be fewer flags than open slots.
        slot.setFlagID(0, 0);
        if (next != held.end())
        {
            slot.setFlagID(next->first, next->second);
            ++next;
        }
    }

    // The sum covers all the held flags, also those without an open slot to show them.
    long long total = 0;
    for (const auto& [id, count] : held)
        total += count;
    member("m_pTextTxt_1").format(guild.activeBuffValue, "", "");
    member("m_pTextTxt_2").format(total, capacity, "");
    member("m_pTextTxt_3").format(guild.funds, "", "");
}

void BuyGuildBufferUI::onFlagButtonClicked(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    const FlagUIInfo& info = m_slots[static_cast<size_t>(slot)];
    // The flag is looked up by id at the tap, so a slot without a flag, or one whose id has no
    // entry, opens no page.
    const CorpSkillInfo* flag =
        info.m_bHasFlag ? CorpsConfig::singleton()->getCorpSkillInfoByID(info.m_nFlagId) : nullptr;
    if (!flag)
        return;
    members().show({"m_pLayerFlagInfo", "m_pFlagBacklayer"});
    member("m_pLayerFlagMain").hide();
    member("m_pImgInfoFlagIcon").setPicture(flag->imageIcon);
    member("m_pTextTechType").format(textOf(flag->effectNameTid));
    member("m_pTextUpgradeAddValue").format(textOf(flag->lvEffectTid));
    member("m_pTextFlagBuffInfo").format(textOf(flag->textId));
    member("m_pTextInfoFlagName").format(textOf(flag->nameId));
}

void BuyGuildBufferUI::onBackButtonClicked()
{
    member("m_pLayerFlagInfo").hide();
    member("m_pLayerFlagMain").show();
    member("m_pFlagBacklayer").hide();
}

void BuyGuildBufferUI::onBuyButtonClicked()
{
    const MySelfGuildInfo& guild = GuildDataManager::singleton()->getPlayerGuildInfo();
    // Both the pieces left and the id must be positive, otherwise no order goes out.
    if (guild.activeBuffValue <= 0 || guild.activeBuffId <= 0)
        return;
    MessageWriter(MsgId::BuyGuildFlag, 32)
        .i64(8, GetMainPlayer()->GetUserId())
        .i32(16, kBuy)
        .i32(20, guild.activeBuffId)
        .i32(24, kPiecesPerPurchase)
        .send();
}

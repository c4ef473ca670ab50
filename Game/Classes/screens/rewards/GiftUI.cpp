/*
 * Shows the gift offers on three pages and sends the claims for them. The state comes from
 * GiftManager: its events lead to initData, which clears the pending claim, goes back to the
 * current total tier and refills the visible page or picks one. A claim sends a message and sets
 * m_bRewardRequested, which blocks further claims until initData runs again. m_nShowTotalID is the
 * tier being looked at, which may be ahead of the one in progress. Both lists use this dialog as
 * their data source, and _itemsOf tells them apart.
 */
#include "screens/rewards/GiftUI.h"

#include "core/CEventCenter.h"
#include "data/hero/HeroConfigManager.h"
#include "data/items/GiftConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"
#include "screens/shop/ShopUI.h"
#include "ui/UIHelpers.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/widgets/CUIButton.h"

#include <algorithm>

namespace
{
constexpr const char* kPages[] = {"m_pLayerFirst", "m_pLayerMonth", "m_pLayerTotal"};
constexpr unsigned kCountdownUnits = 3;

GiftManager& gifts()
{
    return *GiftManager::singleton();
}

const GiftConfigManager& table()
{
    return *GiftConfigManager::singleton();
}

// The two keys that a caption's layout text holds, as "first,second".
void splitKeys(const std::string& keys, std::string& first, std::string& second)
{
    // A text of "buy,get" gives buy and get; without a comma both keys are the whole text. The
    // first comma alone counts: of "a,b,c" the second key is "b,c".
    const size_t comma = keys.find(',');
    first = keys.substr(0, comma);
    second = comma == std::string::npos ? first : keys.substr(comma + 1);
}

void showHeroFrame(const Widget& frame, const HeroConfig& hero)
{
    frame.setPicture("ui/icon/icon_hero_frame_" + std::to_string(hero.heroType) + ".png").show();
}

// Mended: a tier that needs nothing divided by zero; it has a full bar.
float shareOfTier(int amount, int needed)
{
    if (needed <= 0)
        return 1.0f;
    // 50 of 200 gives 0.25, and 300 of 200 is held at 1 so that the bar stays within its full
    // width. The casts avoid whole-number division, which would give 0 for the first.
    return std::clamp(static_cast<float>(amount) / static_cast<float>(needed), 0.0f, 1.0f);
}
} // namespace

GiftUI::GiftCell::GiftCell()
{
    // Loaded here so that a new cell has its size at once: cellSizeForTable measures one that was
    // never given an item.
    loadLayout(SC_CCB_FILE_PATH);
}

void GiftUI::GiftCell::init(const GiftItemConfig& item)
{
    member("m_pTextRechargecell").setTextKey(item.tid, item.num);
    const Widget icon = member("m_ImgGiftcellIcon");
    const Widget frame = member("m_pImgHeroQuality");
    // Hidden first because cells are reused: a currency shown after a hero would otherwise keep
    // the hero's frame.
    frame.hide();
    switch (item.kind)
    {
    case GiftItemConfig::Hero:
        if (const HeroConfig* hero = HeroConfigManager::singleton()->GetConfig(item.id))
        {
            icon.setPicture(hero->iconFileS);
            showHeroFrame(frame, *hero);
        }
        break;
    case GiftItemConfig::Item:
        // An item is framed as the hero that has its id, if there is one.
        if (const HeroConfig* hero = HeroConfigManager::singleton()->GetConfig(item.id))
            showHeroFrame(frame, *hero);
        if (const ItemConfig* config = ItemConfigMgr::singleton()->getItemConfig(item.id))
            icon.setPicture(config->iconFile);
        break;
    case GiftItemConfig::Attribute:
        icon.setPicture(ClientGlobalManager::singleton()->getCurrencyIconPath(item.id));
        break;
    default:
        break;
    }
}

void GiftUI::reqTotalGiftData()
{
    MessageWriter(MsgId::GetTotalCharge).send();
}

void GiftUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pBtnClose"), [this] { closeUI(false); });
    members.onTap("m_pGiftFirstBtn", [this] { onFirstButtonClicked(); });
    members.onTap("m_pGiftMonthBtn", [this] { onMonthButtonClicked(); });
    members.onTap("m_pLeftBtn", [this] { onLeftButtonClicked(); });
    members.onTap("m_pRightBtn", [this] { onRightButtonClicked(); });
    members.onTap("m_pGetBtn", [this] { onGetButtonClicked(); });
    members.onTap("m_pGoOnBtn", [this] { openGemPage(); });
    members.onTap("m_pBtnGiftTab_1", [this] { showFirstPurchasePage(); });
    members.onTap("m_pBtnGiftTab_2", [this] { showMonthGiftPage(); });
    members.onTap("m_pBtnGiftTab_3", [this] { showTotalGiftPage(); });

    const auto makeTable = [this, &members](const char* holderName) -> CUITableView* {
        engine::Node* holder = members.probe(holderName);
        if (!holder)
            return nullptr;
        // A list that asks for its rows before it is stored in its member gets none, as _itemsOf
        // does not know it yet; the later reloadData calls fill it.
        CUITableView* list = CUITableView::create(this, holder->getContentSize());
        holder->addChild(list);
        list->setDirection(CUIScrollView::Direction::Vertical);
        list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        return list;
    };
    m_pFirstTable = makeTable("m_pListViewFirstGift");
    m_pTotalTable = makeTable("m_pListViewTotal");
}

void GiftUI::initControls()
{
    for (int tab = 1; tab <= kTabCount; ++tab)
        member(numbered("m_pTextGiftTab_", tab)).localiseIfKnown();
    members().localiseIfKnown({"m_pTextMonthInfo", "m_pTextMonthdays", "m_pTextMonthnum", "m_pTotal_NowTxt",
                               "m_Total_ExpenseTxt", "m_pTextGet", "m_pTextGoOn", "m_pTotalPreTxt"});
    if (m_pFirstTable)
        m_pFirstTable->reloadData();
    splitKeys(member("m_pTextFirstGet").ownKey(), m_sFirstBuyKey, m_sFirstGetKey);
    splitKeys(member("m_pTextMonthGet").ownKey(), m_sMonthBuyKey, m_sMonthGetKey);

    CEventCenter::Register(GiftManager::kGiftEvent, this, [this] { initData(); });
    // Hiding the pages first makes initData choose afresh, so a first gift that is now claimed
    // loses its tab.
    CEventCenter::Register(GiftManager::kFirstGiftEvent, this, [this] {
        hideAllPage();
        initData();
    });
    hideAllPage();
    reqTotalGiftData();
    GetMainPlayer()->registerPlayerDataChangedListener(this, [](E_UpdatePlayerType type, int, int) {
        if (type == E_UpdatePlayerType::Gems)
            reqTotalGiftData();
    });
}

void GiftUI::initData()
{
    m_bRewardRequested = false;
    m_nShowTotalID = gifts().getTotalChargeID();
    const FirstChargeState first = gifts().getFirstChargeStat();
    const auto totalOrMonth = [this] {
        if (gifts().isTotalChargeDone())
        {
            member("m_pTabLayer").hide();
            showMonthGiftPage();
        }
        else
            showTotalGiftPage();
    };
    // New data leaves the player on the open page unless its gift is finished: a claimed first
    // gift leads to the total page, a finished total to the month page. With no page open, the
    // state decides.
    if (member(kPages[0]).isVisible())
    {
        if (first == FirstChargeState::Claimed)
            showTotalGiftPage();
        else
            showFirstPurchasePage();
    }
    else if (member(kPages[1]).isVisible())
        showMonthGiftPage();
    else if (member(kPages[2]).isVisible())
        totalOrMonth();
    else if (first != FirstChargeState::Claimed)
        showFirstPurchasePage();
    else
    {
        member("m_pBtnGiftTab_1").hide();
        totalOrMonth();
    }
}

void GiftUI::onClose()
{
    // The handlers hold this dialog's address, so both kinds of registration are dropped on
    // closing.
    CEventCenter::UnRegister(this);
    GetMainPlayer()->unregisterPlayerDataChangedListener(this);
    m_pFirstTable = nullptr;
    m_pTotalTable = nullptr;
}

void GiftUI::hideAllPage()
{
    members().hide({kPages[0], kPages[1], kPages[2]});
    for (int tab = 1; tab <= kTabCount; ++tab)
    {
        member(numbered("m_pImgTabGiftNormal_", tab)).show();
        member(numbered("m_pImgTabGiftLight_", tab)).hide();
    }
}

void GiftUI::_selectTab(int tab, const char* page)
{
    // Resets all three tabs first; done last, it would undo the selection.
    hideAllPage();
    member(page).show();
    member(numbered("m_pImgTabGiftLight_", tab)).show();
    member(numbered("m_pImgTabGiftNormal_", tab)).hide();
}

void GiftUI::showFirstPurchasePage()
{
    _selectTab(1, kPages[0]);
    const FirstChargeState state = gifts().getFirstChargeStat();
    const Widget caption = member("m_pTextFirstGet");
    // The caption matches onFirstButtonClicked: before any recharge the button leads to the shop,
    // afterwards it claims, and once claimed it is off.
    caption.setTextKey(state == FirstChargeState::NotRecharged ? m_sFirstBuyKey : m_sFirstGetKey);
    member("m_pGiftFirstBtn").setEnabled(state != FirstChargeState::Claimed, true);
}

void GiftUI::showMonthGiftPage()
{
    _selectTab(2, kPages[1]);
    const int days = gifts().getMonthChargeData()->daysLeft;
    member("m_pTextMonthdays").format(days);
    // Undoes what an earlier fill may have disabled or hidden; the branches below do not turn
    // these back on.
    member("m_pGiftMonthBtn").setEnabled(true, true);
    members().show({"m_pTextMonthnum", "m_pImgIcon"});
    const Widget caption = member("m_pTextMonthGet");
    if (gifts().getRewardable())
    {
        caption.setTextKey(m_sMonthGetKey);
        return;
    }
    // Too many days left to buy again: with a monthBuyTime of 3, 10 days disable the button, while
    // 3 days or fewer offer a purchase.
    if (days > table().monthBuyTime)
    {
        caption.setTextKey(m_sMonthGetKey);
        member("m_pGiftMonthBtn").setEnabled(false, true);
        return;
    }
    if (days == 0)
    {
        member("m_pTextMonthdays").setTextKey("o_month_gift_un_nobuy");
        members().hide({"m_pTextMonthnum", "m_pImgIcon"});
    }
    caption.setTextKey(m_sMonthBuyKey);
}

void GiftUI::showTotalGiftPage()
{
    _selectTab(3, kPages[2]);
    const int current = gifts().getTotalChargeID();
    const int shown = m_nShowTotalID;
    const AccuGiftConfig* tier = table().getAccuGiftConfigByID(shown);
    const int amount = gifts().getTotalChargeCount();
    const int lastTier = table().accuGifts.empty() ? 0 : table().accuGifts.back().totalId;
    if (m_pTotalTable)
        m_pTotalTable->reloadData();

    const Widget title = member("m_Total_ExpenseTxt");
    // A countdown left running from an earlier fill would go on writing over the title of the tier
    // now shown.
    title.stopActions().hide();
    // Browsing runs from the current tier to the last in the table: with 3 in progress and 5 the
    // last, tier 3 has the right arrow, 4 has both and 5 the left.
    member("m_pLeftBtn").setVisible(current < shown);
    member("m_pRightBtn").setVisible(shown < lastTier);
    if (shown == current)
    {
        title.show();
        if (const int secondsLeft = gifts().getTotalChargeRamainTime(); secondsLeft > 0)
            title.runAction(CTimeCounterAction::create(textOf(title.ownKey()), secondsLeft, 0, kCountdownUnits));
        else if (tier)
            title.setTextKey(tier->giftTid, shown);
        const bool claimable = gifts().getTotalChargeRewardable();
        member("m_pGetBtn").setVisible(claimable).setEnabled(claimable, true);
        member("m_pGoOnBtn").setVisible(!claimable);
    }
    else
    {
        // A later tier can be looked at, not claimed: the button is disabled even when the tier is
        // reached, and the claim message names no tier.
        const bool reached = gifts().matchTotalChargeArrivedID() > shown;
        member("m_pGetBtn").setVisible(reached).setEnabled(false, true);
        if (tier)
        {
            member("m_pGoOnBtn").setVisible(amount < tier->expenseGem);
            title.setTextKey(tier->giftTid, shown).show();
        }
    }

    const Widget bar = member("m_pImgTotalPre");
    if (tier)
    {
        if (bar)
            bar.node()->setScaleX(shareOfTier(amount, tier->expenseGem));
        member("m_pTotalPreTxt").format(amount, tier->expenseGem);
        member("m_pEffect").setVisible(amount >= tier->expenseGem);
    }
    else
    {
        // No such tier: bar, numbers and effect are cleared so that those of the last one do not
        // linger.
        if (bar)
            bar.node()->setScaleX(0);
        member("m_pTotalPreTxt").setText(SSString());
        member("m_pEffect").hide();
    }
}

void GiftUI::openGemPage()
{
    ShopUI::showSubShop(ShopConfig::GemPage, false);
    closeUI(false);
}

void GiftUI::_claim(MsgId id)
{
    // One flag serves all three gifts, so a claim in flight holds back the others too.
    if (m_bRewardRequested)
        return;
    MessageWriter(id).send();
    m_bRewardRequested = true;
}

void GiftUI::onFirstButtonClicked()
{
    if (gifts().getFirstChargeStat() == FirstChargeState::NotRecharged)
    {
        openGemPage();
        return;
    }
    if (m_bRewardRequested)
        return;
    MessageWriter(MsgId::ClaimFirstCharge).send();
    reqTotalGiftData();
    m_bRewardRequested = true;
}

void GiftUI::onMonthButtonClicked()
{
    if (!gifts().getRewardable())
        openGemPage();
    else
        _claim(MsgId::ClaimMonthCard);
}

void GiftUI::onGetButtonClicked()
{
    if (gifts().getTotalChargeRewardable())
        _claim(MsgId::ClaimTotalCharge);
}

void GiftUI::onLeftButtonClicked()
{
    if (gifts().getTotalChargeID() >= m_nShowTotalID)
        return;
    --m_nShowTotalID;
    showTotalGiftPage();
}

void GiftUI::onRightButtonClicked()
{
    // Tested for emptiness first, because back() on an empty vector is undefined.
    if (table().accuGifts.empty() || m_nShowTotalID >= table().accuGifts.back().totalId)
        return;
    ++m_nShowTotalID;
    showTotalGiftPage();
}

const std::vector<GiftItemConfig>* GiftUI::_itemsOf(const CUITableView* list) const
{
    // The test for null matters: a null list would otherwise equal a table member that was never
    // made. The result points into the config table, so the caller does not own it.
    if (list && list == m_pFirstTable.get())
        return &table().firstExpenseItems;
    if (list && list == m_pTotalTable.get())
    {
        const AccuGiftConfig* tier = table().getAccuGiftConfigByID(m_nShowTotalID);
        return tier ? &tier->items : nullptr;
    }
    return nullptr;
}

engine::Size GiftUI::cellSizeForTable(CUITableView*)
{
    // Measured once for the whole run and shared by both lists, whose rows have the same layout.
    static const engine::Size size = engine::make<GiftCell>()->getContentSize();
    return size;
}

unsigned GiftUI::numberOfCellsInTableView(CUITableView* list)
{
    const std::vector<GiftItemConfig>* items = _itemsOf(list);
    return items ? static_cast<unsigned>(items->size()) : 0;
}

CUITableViewCell* GiftUI::tableCellAtIndex(CUITableView* list, unsigned index)
{
    auto* cell = list->reuseCell<GiftCell>();
    const std::vector<GiftItemConfig>* items = _itemsOf(list);
    // An index past the items leaves the cell as it was instead of reading outside the vector.
    if (items && index < items->size())
        cell->init((*items)[index]);
    return cell;
}

// The world map's unlock menu, its reset question, the bubbles over venues, the mail box, the income gauge and the
// buttons that lead off the map.
#include "Engine/actions/Actions.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/CEventCenter.h"
#include "core/DelayCaller.h"
#include "core/TextSources.h"
#include "core/app/GameLogic.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/social/CPeeragesConfig.h"
#include "data/world/OrbitConfigMgr.h"
#include "player/Player.h"
#include "player/worldmap/OrbitMapManager.h"
#include "scene/models/CBuildMenuBar.h"
#include "screens/hud/MainUI.h"
#include "screens/shop/ShopUI.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMailUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "session/screens/CInterludeUI.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/Localised.h"
#include "ui/text/PriceCaption.h"

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace
{

constexpr float kMenuScale = 0.4f;
constexpr const char* kUnlockIcon = "resource/map/bossdom/bossdom_icon.plist>menu_search.png";
constexpr const char* kGemIcon = "ui/icon/icon_currency_1.png";

constexpr int kBubbleMs = 3000;
constexpr float kBubbleTextWidth = 450;
constexpr float kBubbleTextRise = 30;
constexpr const char* kBubbleFont = "resource/ui/font/font_0.fnt";
constexpr const char* kBubbleBackground = "resource/ui/button/button_bossdo_bg.png";

// Above this share of its limit, the income counts as waiting to be collected.
constexpr float kIncomeWorthCollecting = 0.6f;
constexpr float kIncomeMarks[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// What the income adds to the number on the main screen's map button: 1 above the threshold,
// otherwise 0. The comparison is strict, so a share of exactly 0.6 still gives 0. onIncomeChange
// applies the same test and must stay in step with this one.
int incomeBadge()
{
    return OrbitMapManager::singleton()->getIncomePercent() > kIncomeWorthCollecting ? 1 : 0;
}

} // namespace

void OrbitMapUI::_showMenu(std::vector<tMenuBarInfo>& entries, Node* anchor)
{
    // At most one menu is open at a time. The old one goes even when the missing anchor or holder
    // below prevents a new one.
    closeMenu();
    Node* holder = m_pLayerScroll;
    if (!holder || !anchor)
        return;
    auto* bar = engine::make<CBuildMenuBar>(entries);
    // The anchor lies inside the panned and zoomed map, while the bar is added to the fixed scroll
    // layer. Going through world space puts the bar over the anchor's centre as it stands on the
    // screen now.
    const Point centre = anchor->convertToWorldSpace(anchor->getContentSize().centre());
    bar->setPosition(holder->convertToNodeSpace(centre));
    bar->setScale(kMenuScale);
    holder->addChild(bar);
    m_pMenuBar = bar;
}

void OrbitMapUI::closeMenu()
{
    CBuildMenuBar* bar = m_pMenuBar;
    if (!bar)
        return;
    // Cleared before the bar closes, so that a further closeMenu during the close or from a
    // listener of the event finds no bar and returns. The event thus goes out once for each bar,
    // and not at all when none was open.
    m_pMenuBar = nullptr;
    bar->close();
    CEventCenter::Dispatch("OrbitMenuClosed");
}

void OrbitMapUI::showMenuUnlock(int areaId)
{
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(areaId);
    Player* player = GetMainPlayer();
    if (!area || !area->config || !player)
        return;
    const int type = area->config->unlockCost.first;
    const int cost = area->config->unlockCost.second;
    const int have = player->getPlayerResourceByType(type);
    // With a cost of 500 and 350 in hand the shortfall is 150: the entry is marked as a warning
    // and its tap offers exactly those 150 for sale. With 500 or more it is 0 or below, and the
    // tap goes straight to the unlocking. The amount is fixed when the menu opens.
    const int shortfall = cost - have;

    tMenuBarInfo entry{.iconPath = kUnlockIcon,
                       .textKey = "bo_shark_openbutton",
                       .extraIconPath = ClientGlobalManager::singleton()->getCurrencyIconPath(type),
                       .extraText = std::to_string(cost),
                       .isWarning = have < cost,
                       .onClick = [this, areaId, type, shortfall] {
                           // Nothing had to be bought, so 0 is passed as the result.
                           // _onUnlockBuyRes compares it with eBuyResourceResult::Confirmed, so
                           // this path depends on that enumerator being 0.
                           if (shortfall < 1)
                               _onUnlockBuyRes(0, areaId);
                           else
                               ShopUI::showBuyResourceUI(type, shortfall, [this, areaId](auto result) {
                                   _onUnlockBuyRes(static_cast<int>(result), areaId);
                               });
                       }};
    std::vector<tMenuBarInfo> entries{entry};
    _showMenu(entries, area->layer);
    CEventCenter::Dispatch("OrbitUnlockMenuShowed", areaId);
}

void OrbitMapUI::_onUnlockBuyRes(int result, int areaId)
{
    // The menu goes whatever the outcome of the purchase; only a confirmed one leads to the unlock
    // request.
    closeMenu();
    if (result == static_cast<int>(ShopUI::eBuyResourceResult::Confirmed))
        OrbitMapManager::singleton()->reqUnlockArea(areaId);
}

void OrbitMapUI::_clkArea(int areaId)
{
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(areaId);
    if (!area)
        return;
    // Closed before the cell gets the click. The other way round, a menu opened by the cell would
    // be closed at once.
    closeMenu();
    if (area->cell)
        area->cell->clkArea();
}

void OrbitMapUI::_clkVenue(int venueId)
{
    const OrbitVenue* venue = OrbitMapManager::singleton()->getVenue(venueId);
    if (!venue)
        return;
    closeMenu();
    if (venue->cell)
        venue->cell->clkVenue();
}

void OrbitMapUI::showResetConfirm(OrbitVenue* venue)
{
    if (!venue)
        return;
    // The question is answered later, so its callback holds the id and the price and not the venue
    // pointer.
    const int venueId = venue->venueId;
    // Without a cool-down there is nothing to pay for: the request goes out at once, with false.
    // The paid reset below passes true.
    if (venue->coolDown < 1)
    {
        OrbitMapManager::singleton()->reqResetVenue(venueId, false);
        return;
    }
    const int price = CGlobalConfig::singleton()->geDefaultValue()->bdResetCost;
    const Player* player = GetMainPlayer();
    const bool short_ = player && player->GetCredit() < price;
    oneButtonParam question{.title = localised("message_9"),
                            .info = localised("bo_bossdom_btn_reset_check"),
                            .confirm = localised("bo_bossdom_btn_reset_cost", price),
                            .icon = kGemIcon};
    // Only the look of the price changes. The button still works, and a player who is short of
    // gems is led to the shop by the callback.
    if (short_)
        paintAsUnaffordable(question.confirm);
    CMessageBoxMgr::singleton()->showOneButton(question, [venueId, price](const eMessageBoxEvent& event) {
        if (event != eMessageBoxEvent::Confirm)
            return;
        // Checked afresh, because the credit may have changed while the question was open. With a
        // price of 50 and 40 in hand, the attack panel closes and the gem page opens instead of a
        // request being sent.
        if (GetMainPlayer()->GetCredit() < price)
        {
            OrbitConfirmUI::singleton()->closeUI(true);
            ShopUI::showSubShop(ShopConfig::GemPage, false);
        }
        else
            OrbitMapManager::singleton()->reqResetVenue(venueId, true);
    });
}

void OrbitMapUI::popBubble(Node* anchor, const char* textKey)
{
    Node* map = m_pLayerMap;
    if (!anchor || !map || !textKey)
        return;
    Node* bubble = Node::create();
    bubble->setAnchorPoint({0.5f, 0.5f});

    CUILabelBMFont* label = CUILabelBMFont::create();
    label->setFntFile(kBubbleFont);
    label->setAutoWidth(kBubbleTextWidth);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition({0, kBubbleTextRise});
    TextInfo text = localised(textKey);
    text.m_sText = FormatStringBySourceID(text.m_sText);
    text.applyTo(label);

    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBubbleBackground);
    if (background)
    {
        background->setCapInsets({10, 10, 46, 46});
        background->setAnchorPoint({0.5f, 0});
        background->setPosition({});
        // Measured only now that the text is in place, since the background is fitted around it: a
        // label of 200 by 40 gets a background of 220 by 75.
        const engine::Size textSize = label->getContentSize();
        background->setPreferredSize({textSize.width + 20, textSize.height + 35});
        bubble->addChild(background);
    }
    bubble->addChild(label);

    // Mends a bubble that was freed with the map: it goes with the layout, and the call then finds nothing.
    DelayCaller::callOnce(
        [this, held = engine::WeakRef<Node>(bubble)](int) {
            if (isVisible() && held)
                held->removeFromParent();
        },
        kBubbleMs, 0);

    // Placed in the map's own coordinates and added to the map, so the bubble pans and zooms
    // together with its anchor.
    bubble->setPosition(map->convertToNodeSpace(anchor->convertToWorldSpace(anchor->getContentSize().centre())));
    map->addChild(bubble);
    // From nothing it grows to full size in 0.3 seconds and settles at 0.8 in another 0.2. It then
    // stands until the delayed call above takes it away.
    bubble->setScale(0);
    bubble->runAction(
        act::sequence({act::easeIn(act::scaleTo(0.3f, 1.0f), 2.0f), act::easeOut(act::scaleTo(0.2f, 0.8f), 2.0f)}));
}

// The two mail box icons exclude each other: with 3 unread the bubble and icon 2 show, with none
// only icon 1.
void OrbitMapUI::_refreshMailBubble()
{
    Widget(m_pTextMailTipNum).setTextKey("bo_bossdom_freeze_gold", m_nMailNum);
    Widget(m_pImgMailBoxBubble).setVisible(m_nMailNum > 0);
    Widget(m_pImgMailBoxIcon_2).setVisible(m_nMailNum > 0);
    Widget(m_pImgMailBoxIcon_1).setVisible(m_nMailNum < 1);
}

void OrbitMapUI::_clkMail()
{
    OrbitMailUI::singleton()->showUI(false);
    // Opening a box without unread mail sends nothing. The local count drops to zero without
    // waiting for an answer, so the bubble goes at once.
    if (m_nMailNum > 0)
        OrbitMapManager::singleton()->reqClearMail();
    m_nMailNum = 0;
    _refreshMailBubble();
}

void OrbitMapUI::onRecMail(int unread)
{
    // Kept even while the map is hidden, because initControls draws the bubble from it at the next
    // opening. Until then the main screen shows the sum: 3 unread and an income share of 0.7 make
    // 4.
    m_nMailNum = unread;
    if (isVisible())
        _refreshMailBubble();
    else
        MainUI::singleton()->setOrbitTipNum(unread + incomeBadge());
}

void OrbitMapUI::onIncomeChange()
{
    const float share = OrbitMapManager::singleton()->getIncomePercent();
    // A share of 0.65 gives 1. With the map hidden, that 1 joins the unread mail on the main
    // screen; with it open, the gauge reads 65, the marks for 0.2, 0.4 and 0.6 light up, and the
    // bubble shows 1.
    const int full = share > kIncomeWorthCollecting ? 1 : 0;
    if (!isVisible())
    {
        MainUI::singleton()->setOrbitTipNum(full + m_nMailNum);
        return;
    }
    // Mends "1e+02" for a full store: the percent goes in as a whole number.
    Widget(m_pTextSharkPercent).format(static_cast<int>(std::lround(share * 100)));
    for (int mark = 0; mark < static_cast<int>(std::size(kIncomeMarks)); ++mark)
        Widget(m_pImgloading[mark]).setVisible(share >= kIncomeMarks[mark]);
    Widget(m_pTextSharkNum).format(full);
    Widget(m_pImgSharkBubble).setVisible(full == 1);
}

void OrbitMapUI::setBanneretIcon()
{
    const Player* player = GetMainPlayer();
    const PeeragesData* peerage =
        player ? CPeeragesConfig::singleton()->getPeeragesDataByPower(static_cast<int>(player->GetBattlePower()))
               : nullptr;
    // Without a player, or with a battle power that matches no entry, both pictures stay as they
    // are.
    if (!peerage)
        return;
    Widget(m_pImgMeritIcon).setPicture(peerage->icon);
    Widget(m_sprite_frame).setPicture(peerage->frameIcon);
}

void OrbitMapUI::onBossdomButtonClicked()
{
    // Nothing is closed here. The change of state does that: onGameStateChange finds the game off
    // the map and calls exit. The interlude starts first, so that it is already running when the
    // map goes.
    CInterludeUI::singleton()->playStart();
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
}

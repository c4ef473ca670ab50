/*
 * Draws the arena lobby from CArenaDataManager and turns its buttons into requests, purchases and
 * other dialogs. Opening asks for fresh data and paints what is held; later redraws come in
 * through updateAllUI(), showAllCell() and showFreshInfo(), which check that the dialog is
 * visible. The chosen opponent is the one piece of arena state kept here, and it decides whether
 * the fight button works. The rank effect plays once the dialog is shown and goes when its button
 * is tapped. Widgets are looked up by name at each use, and one of the wrong kind is treated as
 * missing.
 */
#include "screens/arena/CArenaMainUI.h"

#include "Engine/actions/Actions.h"
#include "data/hero/HeroConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/arena/CArenaDataManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/tokens/TokenShopManager.h"
#include "screens/arena/CArenaRewardUI.h"
#include "screens/rank/RankUI.h"
#include "screens/rewards/TokenShopUI.h"
#include "screens/shop/ShopUI.h"
#include "session/arena/CArenaManager.h"
#include "session/screens/HudParts.h"
#include "session/setup/BattleSetup.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/actions/UIChangeValueTo.h"
#include "ui/layout/WidgetKinds.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

namespace
{
constexpr const char* kRankEffectLayout = "ui/effect/e_u_arena_top_up.ccbi";
// Serves both to bind the cells and, in getController(), to recognise a cell by its name, so the
// two cannot drift apart.
constexpr std::string_view kCellPrefix = "m_pBtnHeroCell_";
constexpr unsigned kCountdownUnits = 2;

CArenaDataManager& arena()
{
    return *CArenaDataManager::singleton();
}

// Read anew at each call: once for the label when the layout is bound, and again for the question
// when the player taps refresh.
int refreshPrice()
{
    return CGlobalConfig::singleton()->geDefaultValue()->renovateGem;
}

void keepSizeWhenPressed(const Widget& widget)
{
    if (auto* button = widget.as<CUIButton>())
        button->setZoomOnTouchDown(false);
}

// The lobby's figures and captions are bitmap-font labels, its pictures sprites and its buttons CUIButtons; a member
// of another kind counts as missing.
void showLabels(const UIMembers& members, UIMembers::Names names)
{
    for (std::string_view name : names)
        bitmapLabel(members[name]).show();
}

// Hands the widget back so that a caller can pass it straight on to keepSizeWhenPressed(). A
// member that is no CUIButton is not found.
Widget onButtonTap(UIMembers& members, std::string_view name, const UIMembers::Action& action)
{
    return members.onTap(members.find<CUIButton>(name), action);
}

// Waits for the configured delay, then counts from the old rank to the new one over the configured
// time.
engine::Action* countRank(int from, int to)
{
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    return engine::act::sequence({engine::act::delay(static_cast<float>(settings->getRankDelayTime())),
                                  UIChangeValueTo::create(static_cast<float>(settings->getRankTime()), from, to)});
}
} // namespace

CArenaMainUI::CArenaMainUI()
{
    // Registered once at construction and not at each opening, so events also arrive while the
    // dialog is closed; onArena() has to check for that.
    CArenaManager::singleton()->RegListener(this);
}

Widget CArenaMainUI::_cellButton(int index) const
{
    // Cells count from 0 here and from 1 in the layout: _cellMember() adds the 1, so index 3 is
    // the fourth button.
    return ofKind<CUIButton>(_cellMember(kCellPrefix, index));
}

Widget CArenaMainUI::_figure(int index) const
{
    return ofKind<CUISprite>(_cellMember("m_pImgHeroFigure_", index));
}

Widget CArenaMainUI::_highlight(int index) const
{
    return ofKind<CUISprite>(_cellMember("m_pImgCheckHighLight_", index));
}

void CArenaMainUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    for (int index = 0; index < kCellCount; ++index)
    {
        const std::string cell = numbered(kCellPrefix, index + 1);
        keepSizeWhenPressed(onButtonTap(members, cell, [this, index] { clickEnemyCell(index); }));
    }
    onButtonTap(members, "m_pBtnFighting", [this] { onClickFight(); });
    onButtonTap(members, "m_pBuyBtn", [this] { onClickBuyTimes(); });
    onButtonTap(members, "m_pBtnRefresh", [this] { onClickRefresh(); });
    onButtonTap(members, "m_pBtnLeagueInfo", [] { CArenaRewardUI::singleton()->showUI(false); });
    onButtonTap(members, "m_pBtnReplay", [this] { onClickRecord(); });
    onButtonTap(members, "m_pBtnArenaShop", [this] { onClickShop(); });
    keepSizeWhenPressed(onButtonTap(members, "m_pBtnEffect", [this] { onClickCancleEffect(); }));

    members.localise({"m_pTextTitle", "m_pTxtSeasonTip", "m_pTextWinningStreakTip", "m_pTextVictoryTip",
                      "m_pTextFailTip", "m_pTextChangellengeTip", "m_pTextChallengeTimeTip", "m_pTextFight",
                      "m_pTxtBtnReset", "m_pTxtBtnArenaShop"});
    // Only the text is set here; updateAllUI() makes the label visible.
    bitmapLabel(members["m_pTxtFreshGemNum"]).format(refreshPrice());
}

void CArenaMainUI::initControls()
{
    // The selection and the highlights are reset together, so that no cell is chosen without
    // showing it.
    m_selected = kNoSelection;
    for (int index = 0; index < kCellCount; ++index)
    {
        // Cells stay hidden until showAllCell() finds an opponent for them.
        _cellButton(index).hide();
        _highlight(index).hide();
    }
    ofKind<CUISprite>(member("m_pImgRewardebubble")).hide();
    bitmapLabel(member("m_pTextRewardeValue")).hide();
    ofKind<CUIButton>(member("m_pBtnEffect")).hide();
    members().hide({"m_pNodeEffect", "m_pImgArenaBubble"});
}

void CArenaMainUI::initData()
{
    // The paint that follows uses whatever the data manager holds at that moment; what arrives
    // later needs a redraw of its own.
    arena().requestAll();
    updateAllUI();
    // Registered under this dialog as the key, which onClose() uses to take it out again.
    TokenShopManager::singleton()->registerRefreshTimeCallback(this, [this](int shelf, int secondsLeft) {
        // The bubble appears on the call that reports exactly one second left for the arena's
        // shelf, and stays until the shop is opened from here or the controls are set up again.
        if (shelf == TokenShopManager::kArenaShelf && secondsLeft == 1)
            member("m_pImgArenaBubble").show();
    });
}

void CArenaMainUI::onDialogShowed()
{
    CUIDialogManager::onDialogShowed();
    // The animation takes the old and the new rank from the data manager, so it has to run before
    // they are cleared. The clearing happens even if nothing was played.
    playRankAnimation();
    arena().clearEffectRank();
}

void CArenaMainUI::onClose()
{
    TokenShopManager::singleton()->unregisterRefresTimeCallback(this);
}

void CArenaMainUI::onArena(eARENA_EVENT event)
{
    // A lobby that is closed when the fight begins is not registered, and so does not open by
    // itself on the return home.
    if (event != eARENA_EVENT::Entered || !isVisible())
        return;
    closeUI(true);
    // On the return home the window manager can bring the lobby back through onPopWindow().
    CPopWindowManager::singleton()->regObserverByEvent(E_EVENT_POP::ReturnHome, this);
}

void CArenaMainUI::updateAllUI()
{
    if (!isVisible())
        return;
    // The captions have their texts from the binding; each refresh shows them again.
    bitmapLabel(member("m_pTextTitle")).show();
    showAllCell();
    showMyInfo();
    showMyChallengeInfo();
    showFreshInfo();
    bitmapLabel(member("m_pTxtFreshGemNum")).show();
    showRewardCanGetNum();
}

void CArenaMainUI::showMyInfo()
{
    bitmapLabel(member("m_pTextMyCupValue")).format(arena().getScore());
    bitmapLabel(member("m_pTextWinningStreakValue")).format(arena().getCombo());
    bitmapLabel(member("m_pTextVictoryValue")).format(arena().getWinNum());
    bitmapLabel(member("m_pTextFailValue")).format(arena().getLoseNum());
    showLabels(members(),
               {"m_pTextMyCupValue", "m_pTxtSeasonTip", "m_pTextWinningStreakTip", "m_pTextWinningStreakValue",
                "m_pTextVictoryTip", "m_pTextVictoryValue", "m_pTextFailTip", "m_pTextFailValue"});
}

void CArenaMainUI::showMyChallengeInfo()
{
    bitmapLabel(member("m_pTextChangellengeValue")).format(arena().getRacingNum());
    showLabels(members(), {"m_pTextChangellengeTip", "m_pTextChangellengeValue"});
    // Without a chosen opponent there is nobody to fight. clickEnemyCell() calls this method again
    // after a choice, which is what enables the button.
    ofKind<CUIButton>(member("m_pBtnFighting")).setEnabled(m_selected != kNoSelection);
}

void CArenaMainUI::showFreshInfo()
{
    if (!isVisible())
        return;
    // The count arrives together with the time; left alone, the label would keep the count from before a purchase.
    showMyChallengeInfo();

    const int seconds = arena().getRacingRefreshTime();
    // The countdown of an earlier refresh may still be running on this label; unless stopped, it
    // would go on changing the text beside the new one, or over the "full" caption.
    const Widget countdown = bitmapLabel(member("m_pTextCdTime")).stopActions();
    // No time left to wait means that the challenges are full, so there is nothing to buy and no
    // countdown to run.
    ofKind<CUIButton>(member("m_pBuyBtn")).setVisible(seconds != 0);
    if (seconds == 0)
        countdown.setTextKey("a_m_countdown_full");
    else
        countdown.localise().runAction(CTimeCounterAction::create(seconds, 0, kCountdownUnits));
    showLabels(members(), {"m_pTextChallengeTimeTip", "m_pTextCdTime"});
}

void CArenaMainUI::showRewardCanGetNum()
{
    const int count = arena().getNumsOfCanGetReward();
    // With nothing to claim, the bubble and its figure both go, so a 0 is never shown.
    ofKind<CUISprite>(member("m_pImgRewardebubble")).setVisible(count != 0);
    bitmapLabel(member("m_pTextRewardeValue")).format(count).setVisible(count != 0);
}

void CArenaMainUI::showAllCell()
{
    if (!isVisible())
        return;
    const std::vector<ArenaEnemyInfo>& enemies = arena().getEnemyInfo();
    for (int index = 0; index < kCellCount; ++index)
    {
        // With three opponents, indices 0 to 2 are filled and the fourth cell is hidden. Opponents
        // beyond the fourth are not shown.
        const bool isTaken = index < std::ssize(enemies);
        _cellButton(index).setVisible(isTaken);
        if (isTaken)
            iniSingleCell(index, enemies[index]);
    }
    // Undoes the lock that onClickRefresh() sets, so the button works again once the cells have
    // been redrawn.
    ofKind<CUIButton>(member("m_pBtnRefresh")).setEnabled(true);
}

void CArenaMainUI::iniSingleCell(int index, const ArenaEnemyInfo& enemy)
{
    if (const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(enemy.heroId()))
        _figure(index).setPicture(config->iconFileL);
    bitmapLabel(_cellMember("m_pTextFightingValue_", index)).format(enemy.battlePower);
    bitmapLabel(_cellMember("m_pTextCupValue_", index)).format(enemy.cups);

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(enemy.heroId());
    // A hero that is not found counts as type 0, for the frame as well as for the colour of the
    // name.
    const int heroType = hero ? hero->getHeroType() : 0;
    showHeroQuality(_cellMember("m_pImgQualityBg_", index), /*quality*/ 0, heroType);
    // Mended: without a text for the nameless, the cell shows no name rather than that of its last opponent.
    ttfLabel(_cellMember("m_pTextPlayerName_", index))
        .format(opponentName(enemy.name))
        .setColor(ClientGlobalManager::singleton()->getHeroQualityType(heroType).color);
    _figure(index).show();
}

void CArenaMainUI::clickEnemyCell(int index)
{
    // None: every highlight goes, and the selection stays.
    if (index == kNoSelection)
    {
        for (int cell = 0; cell < kCellCount; ++cell)
            _highlight(cell).hide();
        return;
    }
    // The index is used for widget names and later for the fight, so anything outside 0 to 3 is
    // dropped before it can become the selection.
    if (index < 0 || index >= kCellCount)
        return;
    // The old highlight goes before the new one is shown. The other way round, tapping the chosen
    // cell again would leave it dark.
    if (m_selected != kNoSelection)
        _highlight(m_selected).hide();
    m_selected = index;
    _highlight(m_selected).show();
    // Called for its effect on the fight button, which may now be enabled.
    showMyChallengeInfo();
}

void CArenaMainUI::onClickFight()
{
    if (m_selected == kNoSelection)
        return;
    // The season's settlement comes first: during it neither a fight nor a purchase is started.
    // After that a remaining challenge is used, and only with none left does the tap lead to
    // buying more.
    if (arena().isInSeasonCalcu())
        TipUIMgr::singleton()->showSystemTip("a_r_timeover");
    else if (arena().getRacingNum() > 0)
        arena().fightEmeny(m_selected);
    else
        onClickBuyTimes();
}

void CArenaMainUI::onClickBuyTimes()
{
    const int price = CArenaConfigMgr::singleton()->getTimesCost(arena().getCurrentBuyTimes());
    // The price is captured, so the amount sent with the purchase is the one the player was asked
    // about, even if the count of purchases changes while the question is open. Any answer other
    // than these two changes nothing.
    const auto onAnswer = [this, price](ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            arena().buyTimes(price);
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
            closeUI(true);
    };
    ShopUI::showBuyGemUI(price, localised("r_arena_num_buy_title"), localised("r_arena_num_buy_text", price), onAnswer);
}

void CArenaMainUI::onClickRefresh()
{
    const auto onAnswer = [this](ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
        {
            arena().sendArenaFreshRequest();
            // Locked once the request is sent, so that a second tap does not ask for another paid
            // refresh; showAllCell() unlocks it.
            ofKind<CUIButton>(member("m_pBtnRefresh")).setEnabled(false);
        }
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
        {
            closeUI(false);
        }
    };
    ShopUI::showBuyGemUI(refreshPrice(), localised("a_m_renovate_title"), localised("a_m_renovate_info"), onAnswer);
}

void CArenaMainUI::onClickRecord()
{
    RankUI::singleton()->showUI(false);
    RankUI::singleton()->clkTab(RankUI::kArenaTab);
}

void CArenaMainUI::onClickShop()
{
    // The bubble points at the shop, so opening the shop settles it.
    member("m_pImgArenaBubble").hide();
    TokenShopUI::singleton()->show(TokenShopManager::kArenaShelf);
}

void CArenaMainUI::playRankAnimation()
{
    const int rank = arena().getNowRank();
    // A rank of 0 means there is nothing to play.
    if (!isVisible() || rank == 0)
        return;
    Widget rankLabel;
    // The callback fills a local variable by reference, and the label is used further down. This
    // relies on addLayoutTo() running the callback before it returns.
    const Widget effect = addLayoutTo(member("m_pNodeEffect"), kRankEffectLayout, [&rankLabel](UIMembers& members) {
        rankLabel = bitmapLabel(members["m_pTextTop"]);
        members.localise({"m_pTextTopTxt"});
    });
    if (!effect || !engine::TimelinePlayer::of(effect.node()))
        return;
    // Kept so that onClickCancleEffect() can remove exactly this layout and nothing else from the
    // holder.
    m_effect = effect.node();
    // Hidden by initControls(); it is shown just while there is an effect for the player to
    // dismiss.
    ofKind<CUIButton>(member("m_pBtnEffect")).show();
    member("m_pNodeEffect").show();
    playTimeline(effect, "start");
    rankLabel.format(rank).runAction(countRank(arena().getOldRank(), rank));
}

// Only the effect goes: whatever else the layout put in its holder stays.
void CArenaMainUI::onClickCancleEffect()
{
    if (!isVisible())
        return;
    // The reference is weak: if the effect has already gone, only the button is left to hide.
    if (engine::Node* effect = m_effect)
        effect->removeFromParent();
    m_effect.reset();
    ofKind<CUIButton>(member("m_pBtnEffect")).hide();
}

// The tutorial's arrow to an opponent hangs on the root, not on the cell.
bool CArenaMainUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                 float& y)
{
    // The name is tested for null before a string_view is made from it. A name without the cell
    // prefix, or one the layout does not have, goes to the base class.
    engine::Node* cell = name && std::string_view(name).starts_with(kCellPrefix) ? members().probe(name) : nullptr;
    if (!cell)
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    pointAtCell(*cell, *getRootNode(), node, parent, x, y);
    // Set after pointAtCell(), which is handed the same variable; in the other order its result
    // could replace the root.
    node = getRootNode();
    return true;
}

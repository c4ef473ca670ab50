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
#include "ui/widgets/CUIButton.h"

namespace
{
constexpr const char* kRankEffectLayout = "ui/effect/e_u_arena_top_up.ccbi";
constexpr std::string_view kCellPrefix = "m_pBtnHeroCell_";
constexpr unsigned kCountdownUnits = 2;

CArenaDataManager& arena()
{
    return *CArenaDataManager::singleton();
}

int refreshPrice()
{
    return CGlobalConfig::singleton()->geDefaultValue()->renovateGem;
}

void keepSizeWhenPressed(const Widget& widget)
{
    if (auto* button = widget.as<CUIButton>())
        button->setZoomOnTouchDown(false);
}

engine::Action* countRank(int from, int to)
{
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    return engine::act::sequence({engine::act::delay(static_cast<float>(settings->getRankDelayTime())),
                                  UIChangeValueTo::create(static_cast<float>(settings->getRankTime()), from, to)});
}
} // namespace

CArenaMainUI::CArenaMainUI()
{
    CArenaManager::singleton()->RegListener(this);
}

void CArenaMainUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    for (int index = 0; index < kCellCount; ++index)
        keepSizeWhenPressed(members.onTap(numbered(kCellPrefix, index + 1), [this, index] { clickEnemyCell(index); }));
    members.onTap("m_pBtnFighting", [this] { onClickFight(); });
    members.onTap("m_pBuyBtn", [this] { onClickBuyTimes(); });
    members.onTap("m_pBtnRefresh", [this] { onClickRefresh(); });
    members.onTap("m_pBtnLeagueInfo", [] { CArenaRewardUI::singleton()->showUI(false); });
    members.onTap("m_pBtnReplay", [this] { onClickRecord(); });
    members.onTap("m_pBtnArenaShop", [this] { onClickShop(); });
    keepSizeWhenPressed(members.onTap("m_pBtnEffect", [this] { onClickCancleEffect(); }));

    members.localise({"m_pTextTitle", "m_pTxtSeasonTip", "m_pTextWinningStreakTip", "m_pTextVictoryTip",
                      "m_pTextFailTip", "m_pTextChangellengeTip", "m_pTextChallengeTimeTip", "m_pTextFight",
                      "m_pTxtBtnReset", "m_pTxtBtnArenaShop"});
    members["m_pTxtFreshGemNum"].format(refreshPrice());
}

void CArenaMainUI::initControls()
{
    m_selected = kNoSelection;
    for (int index = 0; index < kCellCount; ++index)
    {
        _cellMember(kCellPrefix, index).hide();
        _cellMember("m_pImgCheckHighLight_", index).hide();
    }
    members().hide(
        {"m_pImgRewardebubble", "m_pTextRewardeValue", "m_pBtnEffect", "m_pNodeEffect", "m_pImgArenaBubble"});
}

void CArenaMainUI::initData()
{
    arena().requestAll();
    updateAllUI();
    TokenShopManager::singleton()->registerRefreshTimeCallback(this, [this](int shelf, int secondsLeft) {
        if (shelf == TokenShopManager::kArenaShelf && secondsLeft == 1)
            member("m_pImgArenaBubble").show();
    });
}

void CArenaMainUI::onDialogShowed()
{
    CUIDialogManager::onDialogShowed();
    playRankAnimation();
    arena().clearEffectRank();
}

void CArenaMainUI::onClose()
{
    TokenShopManager::singleton()->unregisterRefresTimeCallback(this);
}

void CArenaMainUI::onArena(eARENA_EVENT event)
{
    if (event != eARENA_EVENT::Entered || !isVisible())
        return;
    closeUI(true);
    CPopWindowManager::singleton()->regObserverByEvent(E_EVENT_POP::ReturnHome, this);
}

void CArenaMainUI::updateAllUI()
{
    if (!isVisible())
        return;
    // The captions have their texts from the binding; each refresh shows them again.
    member("m_pTextTitle").show();
    showAllCell();
    showMyInfo();
    showMyChallengeInfo();
    showFreshInfo();
    member("m_pTxtFreshGemNum").show();
    showRewardCanGetNum();
}

void CArenaMainUI::showMyInfo()
{
    member("m_pTextMyCupValue").format(arena().getScore());
    member("m_pTextWinningStreakValue").format(arena().getCombo());
    member("m_pTextVictoryValue").format(arena().getWinNum());
    member("m_pTextFailValue").format(arena().getLoseNum());
    members().show({"m_pTextMyCupValue", "m_pTxtSeasonTip", "m_pTextWinningStreakTip", "m_pTextWinningStreakValue",
                    "m_pTextVictoryTip", "m_pTextVictoryValue", "m_pTextFailTip", "m_pTextFailValue"});
}

void CArenaMainUI::showMyChallengeInfo()
{
    member("m_pTextChangellengeValue").format(arena().getRacingNum());
    members().show({"m_pTextChangellengeTip", "m_pTextChangellengeValue"});
    member("m_pBtnFighting").setEnabled(m_selected != kNoSelection);
}

void CArenaMainUI::showFreshInfo()
{
    if (!isVisible())
        return;
    // The count arrives together with the time; left alone, the label would keep the count from before a purchase.
    showMyChallengeInfo();

    const int seconds = arena().getRacingRefreshTime();
    const Widget countdown = member("m_pTextCdTime").stopActions();
    member("m_pBuyBtn").setVisible(seconds != 0);
    if (seconds == 0)
        countdown.setTextKey("a_m_countdown_full");
    else
        countdown.localise().runAction(CTimeCounterAction::create(seconds, 0, kCountdownUnits));
    members().show({"m_pTextChallengeTimeTip", "m_pTextCdTime"});
}

void CArenaMainUI::showRewardCanGetNum()
{
    const int count = arena().getNumsOfCanGetReward();
    members().setVisible({"m_pImgRewardebubble", "m_pTextRewardeValue"}, count != 0);
    member("m_pTextRewardeValue").format(count);
}

void CArenaMainUI::showAllCell()
{
    if (!isVisible())
        return;
    const std::vector<ArenaEnemyInfo>& enemies = arena().getEnemyInfo();
    for (int index = 0; index < kCellCount; ++index)
    {
        const bool isTaken = index < std::ssize(enemies);
        _cellMember(kCellPrefix, index).setVisible(isTaken);
        if (isTaken)
            iniSingleCell(index, enemies[index]);
    }
    member("m_pBtnRefresh").setEnabled(true);
}

void CArenaMainUI::iniSingleCell(int index, const ArenaEnemyInfo& enemy)
{
    if (const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(enemy.heroId()))
        _cellMember("m_pImgHeroFigure_", index).setPicture(config->iconFileL);
    _cellMember("m_pTextFightingValue_", index).format(enemy.battlePower);
    _cellMember("m_pTextCupValue_", index).format(enemy.cups);

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(enemy.heroId());
    const int heroType = hero ? hero->getHeroType() : 0;
    showHeroQuality(_cellMember("m_pImgQualityBg_", index), /*quality*/ 0, heroType);
    // Without a text for the nameless, the cell shows no name rather than that of its last opponent.
    _cellMember("m_pTextPlayerName_", index)
        .format(opponentName(enemy.name))
        .setColor(ClientGlobalManager::singleton()->getHeroQualityType(heroType).color);
    _cellMember("m_pImgHeroFigure_", index).show();
}

void CArenaMainUI::clickEnemyCell(int index)
{
    // None: every highlight goes, and the selection stays.
    if (index == kNoSelection)
    {
        for (int cell = 0; cell < kCellCount; ++cell)
            _cellMember("m_pImgCheckHighLight_", cell).hide();
        return;
    }
    if (index < 0 || index >= kCellCount)
        return;
    if (m_selected != kNoSelection)
        _cellMember("m_pImgCheckHighLight_", m_selected).hide();
    m_selected = index;
    _cellMember("m_pImgCheckHighLight_", m_selected).show();
    showMyChallengeInfo();
}

void CArenaMainUI::onClickFight()
{
    if (m_selected == kNoSelection)
        return;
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
            member("m_pBtnRefresh").setEnabled(false);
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
    member("m_pImgArenaBubble").hide();
    TokenShopUI::singleton()->show(TokenShopManager::kArenaShelf);
}

void CArenaMainUI::playRankAnimation()
{
    const int rank = arena().getNowRank();
    if (!isVisible() || rank == 0)
        return;
    Widget rankLabel;
    const Widget effect = addLayoutTo(member("m_pNodeEffect"), kRankEffectLayout, [&rankLabel](UIMembers& members) {
        rankLabel = members["m_pTextTop"];
        members.localise({"m_pTextTopTxt"});
    });
    if (!effect || !engine::TimelinePlayer::of(effect.node()))
        return;
    members().show({"m_pBtnEffect", "m_pNodeEffect"});
    playTimeline(effect, "start");
    rankLabel.format(rank).runAction(countRank(arena().getOldRank(), rank));
}

void CArenaMainUI::onClickCancleEffect()
{
    member("m_pNodeEffect").setContent(nullptr);
    member("m_pBtnEffect").hide();
}

// The tutorial's arrow to an opponent hangs on the root, not on the cell.
bool CArenaMainUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                 float& y)
{
    engine::Node* cell = name && std::string_view(name).starts_with(kCellPrefix) ? members().probe(name) : nullptr;
    if (!cell)
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    pointAtCell(*cell, *getRootNode(), node, parent, x, y);
    node = getRootNode();
    return true;
}

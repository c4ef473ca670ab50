/*
 * Drives the raid HUD from the events of the battle session: names, loot, clock, stars and
 * destruction come in through onBattle, and taps on the buttons go back to the session as
 * requests. onGameStateChange opens and closes the screen with the session's state, and
 * initControls and initData bring widgets and counters back to their start. Before the fight the
 * player may pay gold for another target; onStart then takes that button away and shows the stars
 * and the percentage. updataPlayerInfo sets the price of the next target and allows a new request
 * for one.
 */
#include "session/screens/CBattleUI.h"

#include "battle/world/CToyManager.h"
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/audio/AudioManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/world/PveLevelConfigMgr.h"
#include "player/Player.h"
#include "screens/shop/ShopUI.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/HudParts.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/PriceCaption.h"

#include <algorithm>

namespace
{

constexpr const char* kNextButton = "m_pBtn_next";
constexpr const char* kSpeedButton = "m_pBtn_Speed";
constexpr const char* kStarEffectHolder = "m_pNodeEffect";
constexpr std::uint16_t kStarSound = 131;

// Designated initialisers have to follow the order in which LootGauge::Names declares its fields,
// here and for elixir.
constexpr LootGauge::Names kGoldNames{
    .loot = "m_pTextLootGold",
    .lootKey = "r_f_gg",
    .stock = "m_pTextGoldNum",
    .stockKey = "r_f_have_1",
    .maximum = "m_pTextMaxGoldNum",
    .maximumKey = "r_f_max",
    .bar = "m_pProgress_gold",
};
constexpr LootGauge::Names kElixirNames{
    .loot = "m_pTextLootElixir",
    .lootKey = "r_f_gc",
    .stock = "m_pTextElixirNum",
    .stockKey = "r_f_have_2",
    .maximum = "m_pTextMaxElixirNum",
    .maximumKey = "r_f_max_2",
    .bar = "m_pProgress_elixir",
};

CBattleManager& session()
{
    return *CBattleManager::singleton();
}

bool canChooseAnotherTarget()
{
    return !session().isPve() && !session().isOrbitRaidType();
}

// In gold.
int nextTargetCost(unsigned battlePower)
{
    // A base of 50 plus one gold for every 100 points of power, capped at 500, with the fraction
    // cut off. Power 0 costs 50, power 12345 costs 173, and from 45000 upwards the price stays at
    // 500.
    constexpr float kPowerPerGold = 100;
    constexpr float kLeast = 50;
    constexpr float kMost = 500;
    return static_cast<int>(std::min(static_cast<float>(battlePower) / kPowerPerGold + kLeast, kMost));
}

bool isSpeedUnlocked()
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    // A missing building manager or town hall counts as locked, so the speed button stays hidden.
    const CCityController* townHall = city ? city->getTownhall() : nullptr;
    return townHall && townHall->getLevel() >= ClientGlobalManager::singleton()->getBattleZoom()->speedNeed;
}

// Unlike the shop's own prompt, this never leads to the gem page: the player is in a battle.
void offerGoldForNextTarget(int missingGold)
{
    const TextInfo* gold = TextConfigManager::singleton()->getCurrencyText(E_Pay_Gold);
    if (!gold)
        return;
    const int price = ShopUI::exchangeResourceToGem(E_Pay_Gold, missingGold);
    // A negative price means that no exchange is offered: the player gets a tip and no box.
    if (price < 0)
        return TipUIMgr::singleton()->showSystemTip("b_collect_full");

    oneButtonParam box{.title = localised("b_box_buy_title", gold->m_sText),
                       .info = localised("b_box_buy_text", missingGold, gold->m_sText),
                       .confirm = priceCaption("b_box_buy_btn", price),
                       .icon = ShopUI::kGemIcon};
    // Decided once, when the box opens, and captured by value. The colour of the price and the
    // effect of the confirm button therefore agree, even if the player's gems change while the box
    // stands.
    const bool canPay = price <= GetMainPlayer()->GetCredit();
    if (!canPay)
        paintAsUnaffordable(box.confirm);
    CMessageBoxMgr::singleton()->showOneButton(box, [canPay](eMessageBoxEvent event) {
        // The fight may have begun while the box stood.
        if (event != eMessageBoxEvent::Confirm || session().isNeedOver())
            return;
        if (canPay)
            session().requestNextBattle();
        else
            TipUIMgr::singleton()->showSystemTip("r_f_gem_lack");
    });
}

} // namespace

CBattleUI::CBattleUI() : m_gold(members(), kGoldNames), m_elixir(members(), kElixirNames)
{
    setTouchTransparent(true);
    // The listeners are registered on construction and not on opening, so the HUD already hears
    // the battle while it is closed. That is what lets onGameStateChange open it.
    FrameManager::singleton()->RegListener(this);
    session().RegListener(this);
    CToyManager::singleton()->registerRageListen(this);
}

void CBattleUI::onGameStateChange()
{
    if (session().isVolid())
        showUI(true);
    else if (isShown())
        closeUI(true);
}

// The session's heroes may be gone before the tree is, so the cards must hear of nothing more.
void CBattleUI::onClose()
{
    m_strip.reset();
}

void CBattleUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtn_battle", [this] { onEndBattleClicked(); });
    members.onTap(kNextButton, [this] { onNextClicked(); });
    members.onTap(kSpeedButton, [this] { onAddSpeed(); });
    _bindFlagButtons(members);
    readRageUI();
}

void CBattleUI::initControls()
{
    member("m_pText_battle").setTextKey("f_f_end");
    member("m_pTextCdTimeInfo").setTextKey("f_f_begin");
    member("m_pTextLoot").setTextKey("r_f_gr");
    member("m_pTextLootFail").setTextKey("r_f_loser");
    member("m_pText_next_text").setTextKey("r_f_next_text");
    _clearFlagSlots();
    for (int index = 0; index < kStars; ++index)
    {
        // Indices count from zero and the layouts from one, so index 0 loads star 1. The effects
        // are loaded ahead and stay hidden until doStarAnimation shows them.
        const std::string layout = numbered("ui/effect/e_u_star_", index + 1) + ".ccbi";
        m_starEffects[index] = addLayoutTo(member(kStarEffectHolder), layout).hide();
    }

    // Cards, cooldowns and rage of an earlier battle must not carry over into this one.
    m_strip.reset();
    m_coolDowns.clear();
    m_rage = 0;
    updateRage(0);
}

void CBattleUI::initData()
{
    m_selectedCard = kNone;
    m_cardCount = 0;
    m_heroCardCount = 0;
    // These stay hidden until onStart, since there is nothing to score before the fight.
    members().hide({"m_pLayerStar", "m_pTextPercentage"});
    updataPlayerInfo();
    _hideWhatTheBattleLacks();
}

void CBattleUI::_hideWhatTheBattleLacks()
{
    const BATTLE_TYPE type = session().getBattleType();
    if (!canChooseAnotherTarget())
        member(kNextButton).hide();
    if (session().isPve())
        members().hide({"m_pTextLootFail", "m_pTextLootHonerFail", "m_pImgLootHoner"});
    if (type == BATTLE_TYPE::AreaPve || type == BATTLE_TYPE::TutorialRaid)
        members().hide({"m_pLayerLoot", "m_pLayerHide"});
    if (type == BATTLE_TYPE::VenueRaid)
        member("m_pLayerLoot").hide();
    member(kSpeedButton).setVisible(isSpeedUnlocked());
}

void CBattleUI::onBattle(eBATTLE_EVENT event, ToyParam* param)
{
    // Events are dropped, not queued, while the HUD is hidden.
    if (!isVisible())
        return;
    switch (event)
    {
    case eBATTLE_EVENT::PlayerInfo:
        _showOpponentName();
        return updataPlayerInfo();
    case eBATTLE_EVENT::BuildingsPlaced:
        return _showLoot();
    case eBATTLE_EVENT::AttackersReady:
        return initHeroCell();
    case eBATTLE_EVENT::HeroQueued:
        return onPushHero();
    case eBATTLE_EVENT::Started:
        return initDlgInfo();
    case eBATTLE_EVENT::FightBegan:
        return onStart();
    case eBATTLE_EVENT::Clock:
        return updataTime();
    case eBATTLE_EVENT::FlagsReady:
        return resetConsortiaFlag();
    case eBATTLE_EVENT::FlagPlaced:
        // With no flag slot selected, a placed flag changes nothing here.
        if (m_selectedFlagSlot != kNone)
            resetConsortiaFlag();
        return;
    default:
        // The scoring events carry their values in param, so without one there is nothing to show.
        if (param)
            _onScore(event, *param);
    }
}

void CBattleUI::_onScore(eBATTLE_EVENT event, const ToyParam& param)
{
    if (event == eBATTLE_EVENT::StarGained)
    {
        // The star effects hang under this holder, so it has to be visible before one of them
        // plays. The event counts stars from one: the first arrives as 1 and plays index 0.
        member(kStarEffectHolder).show();
        doStarAnimation(param.first - 1);
    }
    else if (event == eBATTLE_EVENT::DestroyPercent)
    {
        setDestroyPercent(param.first);
    }
    else if (event == eBATTLE_EVENT::ResourceLooted && !session().isPve())
    {
        // The first value names the resource and the second is the amount to add; anything but
        // gold and elixir is ignored. PvE never gets here, so its gauges keep the level's rewards
        // that _showLoot set.
        const auto resource = static_cast<E_RESOURCE_TYPE>(param.first);
        if (resource == E_RESOURCE_TYPE::Gold)
            m_gold.addLooted(param.second);
        else if (resource == E_RESOURCE_TYPE::Elixir)
            m_elixir.addLooted(param.second);
    }
}

void CBattleUI::_showOpponentName()
{
    member("m_pTextPlayerName").setTextKey("r_f_pname", session().getPlayerName());
}

void CBattleUI::_showLoot()
{
    if (session().isPve())
    {
        // PvE rewards are read from the level's config, and a level without one shows zeros.
        const SubLevelConfig* level = session().getCurPveConfig();
        _showOpponentName();
        m_gold.setLoot(level ? level->gold : 0);
        m_elixir.setLoot(level ? level->crystal : 0);
        member("m_pTextLootHoner").setTextKey("r_f_gh", level ? level->honor : 0);
        return;
    }
    // Otherwise the loot is what the raid calculation finds in storage, read when the session
    // reports that the buildings are placed.
    const CRaidCalculate& raid = CToyManager::singleton()->getRaidCalculate();
    m_gold.setLoot(raid.getCurStorageTotal(E_RESOURCE_TYPE::Gold));
    m_elixir.setLoot(raid.getCurStorageTotal(E_RESOURCE_TYPE::Elixir));
}

void CBattleUI::updataPlayerInfo()
{
    const Player& player = *GetMainPlayer();
    m_gold.setStock(player.GetMoney(), player.GetMaxMoney());
    m_elixir.setStock(player.GetCrystal(), player.GetMaxCrystal());

    m_nextCost = nextTargetCost(player.GetBattlePower());
    // Frees the next button again: onNextClicked sends one request and then waits for this reset.
    m_nextRequested = false;
    // Needs the stock and the price set above. At a price of 173, a stock of 173 gets the normal
    // caption and 172 the red one.
    member("m_pText_next").setTextKey(m_gold.getStock() >= m_nextCost ? "r_f_next" : "f_box_btn_cost_red", m_nextCost);
    setDestroyPercent(0);
}

void CBattleUI::initDlgInfo()
{
    // Set both ways: onStart may have hidden the button in an earlier fight, while PvE and orbit
    // raids must not offer it at all.
    member(kNextButton).setVisible(canChooseAnotherTarget());
    updataTime();
    updateSpeed();
}

void CBattleUI::onStart()
{
    member("m_pTextCdTimeInfo").setTextKey("r_f_endtime");
    member(kNextButton).hide();
    members().show({"m_pLayerStar", "m_pTextPercentage"});
    // The same clock label serves both phases. Refreshing it here puts the right time under the
    // new caption without waiting for the next Clock event.
    updataTime();
}

void CBattleUI::updataTime()
{
    showTimeLeft(member("m_pTextCdTime"), session().getRemainTime());
}

void CBattleUI::updateSpeed()
{
    member("m_pTextSpeed").setTextKey("r_f_speed", session().getRate());
}

void CBattleUI::setDestroyPercent(int percent)
{
    member("m_pTextPercentage").setTextKey("r_f_percentage", percent);
}

void CBattleUI::doStarAnimation(int index)
{
    // An index out of range or an empty effect is skipped altogether, sound included.
    if (index < 0 || index >= kStars || !m_starEffects[index])
        return;
    playTimeline(m_starEffects[index].show(), numbered("star_", index + 1));
    AudioManager::singleton()->PlayEffect(kStarSound);
}

void CBattleUI::onNextClicked()
{
    if (m_gold.getStock() < m_nextCost)
    {
        // Only the difference is offered: with a price of 173 and 100 gold in stock, the box is
        // for 73.
        offerGoldForNextTarget(m_nextCost - m_gold.getStock());
    }
    else if (!m_nextRequested)
    {
        // Set before the request goes out, so that further taps send nothing until
        // updataPlayerInfo runs.
        m_nextRequested = true;
        session().requestNextBattle();
    }
}

void CBattleUI::onAddSpeed()
{
    session().addRate();
    // The label reads the rate back from the session, which decides what addRate leads to.
    updateSpeed();
}

void CBattleUI::onEndBattleClicked()
{
    // A battle that still needs an ending is closed only after the player confirms. Otherwise the
    // session is told to finish and the player goes home at once, without a question.
    if (session().isNeedOver())
    {
        CMessageBoxMgr::singleton()->askToConfirm(
            {.title = localised("f_note_end_title"), .info = localised("f_note_end_text")},
            [] { session().doEndBattle(); });
        return;
    }
    session().requestFinish();
    session().backHome();
}

/*
 * Keeps a building's bubble, training bar and menu in step with one hero and his troop, and
 * carries out the refill and the gem purchases offered there. A subclass calls listenToHeroes once
 * it has a manager; news of heroes then reaches its onHeroChanged, from which it can call
 * updateNotice. The menu entries lead to doAddSoldier and doFinishAddSoldier, which read the
 * refill anew, so a change since the menu was opened is taken into account.
 */
#include "city/controllers/troops/CCityBaseCampController.h"

#include "city/CCityBuildManager.h"
#include "city/TroopRefill.h"
#include "core/Saturate.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "scene/models/CBuildModel.h"
#include "screens/shop/ShopUI.h"
#include "ui/boxes/CMessageBoxMgr.h"

namespace
{
constexpr int kSecondsPerMinute = 60;

// Pads the seconds of a time: 125 seconds are shown as 2 minutes and "05".
std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}
} // namespace

CCityBaseCampController::~CCityBaseCampController()
{
    // The manager is missing if the building never got one, while the hero data listener hangs on
    // a singleton and is taken back in either case.
    if (m_manager)
        m_manager->getHeroAttachManager()->UnRegisterListener(this);
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void CCityBaseCampController::doAddSoldier(int heroId)
{
    const std::optional<TroopRefill> refill = TroopRefill::of(heroId);
    if (!refill)
        return;
    // The refill is copied, so a confirmed purchase requests the very refill whose price was
    // shown. Both paths below share this action.
    const auto onAddSoldier = [refill, closeMenu = _menuCloser()] {
        refill->request();
        closeMenu();
    };
    if (refill->shortfall() <= 0)
    {
        onAddSoldier();
        return;
    }
    // The offer is for the whole price, not for the part that is missing.
    ShopUI::showBuyResourceUI(refill->currency, refill->price, TroopRefill::title(), refill->question(),
                              ShopUI::whenConfirmed(onAddSoldier));
}

void CCityBaseCampController::doFinishAddSoldier(int heroId)
{
    const std::optional<TroopRefill> refill = TroopRefill::of(heroId);
    if (!refill)
        return;
    const int seconds = refill->secondsLeft;
    showGemOffer({.title = localised("b_box_ss_title"),
                  .text = localised("b_box_ss_text", refill->count, refill->maximum, seconds / kSecondsPerMinute,
                                    twoDigits(seconds % kSecondsPerMinute)),
                  .buttonKey = "b_box_ss_btn",
                  .shortButtonKey = "b_box_ss_btn_red",
                  .price = Player::SoldierTimeExchange(seconds),
                  .request = MsgId::FinishTraining,
                  .heroId = heroId});
}

void CCityBaseCampController::listenToHeroes()
{
    // Hero news is filtered by the subclass, but soldier news is not: a change to any troop
    // refreshes the building.
    const auto onHero = [this](const ClientHeroInfo* hero) {
        if (hero && isConcernedWith(*hero))
            onHeroChanged();
    };
    m_manager->getHeroAttachManager()->RegisterListener(this);
    // The callbacks capture this; owner is the key by which the destructor removes them.
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this, .onHero = onHero, .onSoldier = [this](int, const SoldierInfo*) { onHeroChanged(); }});
}

void CCityBaseCampController::updateNotice(int heroId, bool showsForce)
{
    // The bubble is rebuilt from nothing on each call. In a city that is only visited it stays
    // hidden, and no training is shown.
    hideBubble();
    if (isVisitOnly())
        return;
    if (heroId <= 0)
        showTextBubble("b_bubble_rz");

    const ClientHeroInfo* hero = heroId > 0 ? HeroDataManager::singleton()->getHeroInfoByID(heroId) : nullptr;
    const SoldierInfo* soldier = hero ? hero->getActiveSoldier() : nullptr;
    // This runs before the return because a null soldier has work to do too: it clears the bar
    // left by an earlier hero or troop.
    _showTraining(soldier);
    if (!soldier)
        return;

    // With 30 of 50 soldiers and no training, the refill bubble wins over the force. With 30 of 50
    // in training, the force gets its turn if the caller wants it.
    if (soldier->getSoldierCount() < hero->getActiviteSoldierMaxCount() && !soldier->isTrain())
        showTextBubble("b_bubble_bb");
    else if (showsForce)
        _showForce(*hero, soldier->isTrain());
}

void CCityBaseCampController::addAddSoldierMenu(int heroId, MenuEntries& entries)
{
    const std::optional<TroopRefill> refill = TroopRefill::of(heroId);
    if (!refill || !refill->isNeeded())
        return;
    // At most one entry is added: while soldiers train, speeding them up takes the place of
    // another refill.
    if (refill->isTraining)
    {
        entries.push_back(withPrice(menuEntry("boost", "b_btn_speed", [this, heroId] { doFinishAddSoldier(heroId); }),
                                    E_Pay_Gems, Player::TimeExchange(refill->secondsLeft)));
        return;
    }
    tMenuBarInfo entry = withPrice(menuEntry("add_army", "b_btn_replenish", [this, heroId] { doAddSoldier(heroId); }),
                                   refill->currency, refill->price);
    // A shortfall only marks the entry. It can still be chosen, since doAddSoldier then offers to
    // buy the resource.
    entry.isWarning = refill->shortfall() > 0;
    entries.push_back(entry);
}

void CCityBaseCampController::showGemOffer(const GemOffer& offer)
{
    // Being able to pay only decides which label the button carries.
    const bool canPay = GetMainPlayer()->GetCredit() >= offer.price;
    const oneButtonParam box{.title = offer.title,
                             .info = offer.text,
                             .confirm = localised(canPay ? offer.buttonKey : offer.shortButtonKey, offer.price),
                             .icon = ClientGlobalManager::singleton()->getCurrencyIconPath(E_Pay_Gems)};
    // The answer outlives this call, so it copies the request and the hero's id. Capturing the
    // offer itself would keep its references to title and text, which need not last that long.
    CMessageBoxMgr::singleton()->showOneButton(
        box, [request = offer.request, heroId = offer.heroId, closeMenu = _menuCloser()](eMessageBoxEvent answer) {
            if (answer != eMessageBoxEvent::Confirm)
                return;
            MessageWriter(request, 12).i32(8, heroId).send();
            closeMenu();
        });
}

void CCityBaseCampController::_showTraining(const SoldierInfo* soldier)
{
    // The building has one bar and one countdown, and work on the building itself comes first.
    if (m_busy || m_repairing)
        return;
    // Without training, the bar and the countdown are cleared, which is right only because the
    // building's own work was ruled out above.
    if (!soldier || !soldier->isTrain())
    {
        m_model->showProgress(false);
        m_model->showTimeCounter(0);
        return;
    }
    // A running bar is left alone, or each refresh would start it again.
    if (m_model->isInProgress())
        return;

    // For 20 soldiers at 30 seconds each the total is 600; 150 seconds after the start the bar
    // begins at 0.25 and fills over the time left. A total of 0 begins at 0 and avoids the
    // division.
    const int total = saturate<int>(static_cast<float>(soldier->getTrainCount()) * soldier->getLastTrainTime());
    const float elapsed = static_cast<float>(SSTimer::getTimeCountSEC()) - soldier->getTrainStartTime();
    const int secondsLeft = saturate<int>(soldier->getTrainDelateTime());
    m_model->showProgress(true, soldier->getSoldierIcon_R().c_str());
    m_model->runProgress(total > 0 ? elapsed / static_cast<float>(total) : 0, 1, static_cast<float>(secondsLeft));
    m_model->showTimeCounter(secondsLeft);
}

void CCityBaseCampController::_showForce(const ClientHeroInfo& hero, bool isTraining)
{
    // A hero with no force gets his bubble even during training; his portrait appears only when no
    // training is under way.
    if (hero.getServerHeroData()->force == 0)
        showTextBubble("b_bubble_jl");
    else if (!isTraining)
        m_model->showNotice(hero.getHeroIconPath_R().c_str(), nullptr);
}

std::function<void()> CCityBaseCampController::_menuCloser() const
{
    // The building is looked up by index when the answer comes, and not held by pointer, so one
    // that has gone is skipped.
    return [city = m_manager, index = m_index] {
        if (const CCityController* building = city->getBuilding(index))
            building->getModel()->hideMenuBar();
    };
}

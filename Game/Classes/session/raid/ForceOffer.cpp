/*
 * Tells whether the player has too little force for a battle, and sells a refill for gems through
 * a confirmation box.
 */
#include "session/raid/ForceOffer.h"

#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "session/raid/CBattleManager.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"

bool lacksForceFor(BATTLE_TYPE type)
{
    // Other battle types cost nothing here, so they are never short.
    const bool costsForce = type == BATTLE_TYPE::Raid || type == BATTLE_TYPE::MapLevel;
    return costsForce &&
           GetMainPlayer()->getForce() < CGlobalConfig::singleton()->getBattleForce(static_cast<int>(type));
}

void offerForceRefill(std::function<void()> onBought)
{
    const int price = CGlobalConfig::singleton()->getReplyForceGem();
    // Asked twice: now for the look of the price, and again on the yes, as the gems may have
    // changed while the box stood open.
    const auto canPay = [price] { return GetMainPlayer()->GetCredit() >= price; };
    const char* gemIcon = ClientGlobalManager::singleton()->getCurrencyIconPath(E_Pay_Gems);
    const twoButtonParam offer{
        .title = localised("o_force_empty_title"),
        .info = localised("o_force_buy_text"),
        .confirm = localised(canPay() ? "f_box_btn_cost" : "f_box_btn_cost_red", price),
        .icon = gemIcon ? gemIcon : "",
    };
    CMessageBoxMgr::singleton()->askToConfirm(offer, [canPay, onBought = std::move(onBought)] {
        if (!canPay())
            return TipUIMgr::singleton()->showSystemTip("f_r_one_stone_note");
        // The request goes out before the callback, so whatever that sends follows the purchase.
        CBattleManager::singleton()->requestGemFightForce();
        if (onBought)
            onBought();
    });
}

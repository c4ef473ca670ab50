/*
 * Takes a snapshot of what it costs to fill up a hero's active soldiers, and sends the request to
 * do so for one hero or a whole team. The numbers aren't updated afterwards, so of() must be
 * called again once the troop has changed.
 */
#include "city/TroopRefill.h"

#include "core/Saturate.h"
#include "data/hero/SoldierConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/text/Localised.h"

std::optional<TroopRefill> TroopRefill::of(int heroId)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    const SoldierInfo* soldier = hero ? hero->getActiveSoldier() : nullptr;
    const SoldierConfigLV* level = soldier ? soldier->getCurrentLvSoldierConfig() : nullptr;
    // Covers an unknown hero, one without active soldiers and a soldier without a configured
    // level, since each lookup passes a null on.
    if (!level)
        return std::nullopt;

    const int count = soldier->getSoldierCount();
    const int maximum = hero->getActiviteSoldierMaxCount();
    // The price counts the missing soldiers alone: 14 of 20 at 5 apiece cost (20 - 14) * 5 = 30,
    // and a full troop costs 0.
    return TroopRefill{.heroId = heroId,
                       .soldierId = soldier->getSoldierID(),
                       .count = count,
                       .maximum = maximum,
                       .currency = static_cast<E_PayInfoType>(level->build.first),
                       .price = (maximum - count) * level->build.second,
                       .isTraining = soldier->isTrain(),
                       // Mended: a training past its end, until the server's word comes, would show and price a
                       // negative time left.
                       .secondsLeft = std::max(saturate<int>(soldier->getTrainDelateTime()), 0)};
}

int TroopRefill::shortfall() const
{
    // Positive for the amount that the player lacks, zero or negative if the price can be paid. A
    // price of 30 with 12 in hand gives 18. The balance is read at the time of the call, unlike
    // the price.
    return price - GetMainPlayer()->getPlayerResourceByType(currency);
}

TextInfo TroopRefill::title()
{
    return localised("b_box_soldier_title");
}

TextInfo TroopRefill::question() const
{
    return localised("b_box_soldier_text", count, maximum);
}

void TroopRefill::request() const
{
    MessageWriter(MsgId::TrainSoldiers, 16).i32(8, heroId).i32(12, soldierId).send();
}

void TroopRefill::requestForTeam(int teamId)
{
    MessageWriter(MsgId::RefillTeamSoldiers, 16).i32(8, teamId).u8(12, 1).send();
}

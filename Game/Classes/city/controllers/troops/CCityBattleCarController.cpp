/*
 * Mirrors the hero of a camp on its battle car and sells him his force back for gems. The car
 * stores only the camp's index and looks the hero up on every use, so there is no hero id to keep
 * up to date. Hero news and changes of stationing both end in refreshNotice, and doRestoreForce
 * hands its offer to the base class.
 */
#include "city/controllers/troops/CCityBattleCarController.h"

#include "data/settings/CGlobalConfig.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/text/Localised.h"

namespace
{
constexpr int kFullForce = 100;

// Null when the id leads to no hero, as for an empty camp; callers test for it before they read
// the force.
const MsgHeroData* serverRecordOf(int heroId)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero ? hero->getServerHeroData() : nullptr;
}
} // namespace

void CCityBattleCarController::onSync()
{
    CCityController::onSync();
    refreshNotice();
    listenToHeroes();
}

void CCityBattleCarController::onDisplayMenuBar(MenuEntries& entries)
{
    entries.push_back(menuEntry("select_hero", "b_btn_atkhero", [this] { hideMenu(); }));
    const MsgHeroData* hero = serverRecordOf(_heroId());
    // Without a hero the menu ends after its first entry, as there is no troop to refill and no
    // force to restore.
    if (!hero)
        return;
    addAddSoldierMenu(_heroId(), entries);
    // A force of 60 adds the entry, a force of 100 does not.
    if (hero->force < kFullForce)
    {
        entries.push_back(withPrice(menuEntry("fight", "b_btn_reply", [this] { doRestoreForce(); }), E_Pay_Gems,
                                    CGlobalConfig::singleton()->getReplyForceGem()));
    }
}

void CCityBattleCarController::onAttachHeroChanged(int buildIndex, int, int)
{
    // A negative index concerns every building, so the car refreshes for it as well as for its own
    // camp.
    if (buildIndex < 0 || buildIndex == m_campIndex)
        refreshNotice();
}

void CCityBattleCarController::doRestoreForce()
{
    const MsgHeroData* hero = serverRecordOf(_heroId());
    if (!hero)
        return;
    const GlobalDefaultValue& rules = *CGlobalConfig::singleton()->geDefaultValue();
    showGemOffer({.title = localised("b_box_energy_title"),
                  .text = localised("b_box_energy_text", int{hero->force}, rules.forceMax),
                  .buttonKey = "b_box_energy_btn",
                  .shortButtonKey = "b_box_energy_btn_red",
                  .price = rules.replyForceGem,
                  .request = MsgId::RestoreHeroForce,
                  .heroId = _heroId()});
}

bool CCityBattleCarController::isConcernedWith(const ClientHeroInfo& hero) const
{
    // Both buildings count, so the car hears of a hero who leaves its camp as well as of one who
    // arrives.
    return hero.getOldBuildingID() == m_campIndex || hero.getNewBuildingID() == m_campIndex;
}

int CCityBattleCarController::_heroId() const
{
    return HeroDataManager::singleton()->getHeroIDByBuildingID(m_campIndex);
}

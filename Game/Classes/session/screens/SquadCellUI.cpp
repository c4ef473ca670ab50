/*
 * Shows one hero and turns taps into changes of the team through SquadUI. A list cell adds its
 * hero at once; a slot cell first plays its leaving timeline and removes the hero when that
 * completes.
 */
#include "session/screens/SquadCellUI.h"

#include "session/screens/HudParts.h"
#include "session/screens/SquadUI.h"

#include <utility>

namespace
{

constexpr const char* kLayout = "resource/ui/attack_select_cell.ccbi";
constexpr const char* kHeroButton = "m_pSelHeroBtn";
constexpr const char* kLeavingTimeline = "ReMove";

} // namespace

SquadCellUI::SquadCellUI(Place place) : m_place(place)
{
    loadLayout(kLayout);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
}

void SquadCellUI::bindController(UIMembers& members)
{
    members.onTap(kHeroButton, [this] { onClicHeroBtn(); });
    members["m_pTickLayer"].hide();
}

void SquadCellUI::setHeroInfo(const HeroSquadData& hero)
{
    m_hero = hero;
    showHeroQuality(member("m_pImgQuality"), hero.quality, hero.heroType);
    member("m_pImgselecticon").setPicture(hero.heroIcon);
    member("m_pImgSoldierIcon").setPicture(hero.soldierIcon);
    member("m_pTextf_hlv").format(hero.level);
    member("m_pTextSoldier").format(hero.soldierCount);

    // Only the list greys out a hero that is in the team; in a slot that is the normal state.
    const bool isTaken = m_place == Place::List && hero.isInLineUp;
    member("m_pTickLayer").setVisible(isTaken);
    member(kHeroButton).setGray(isTaken);
}

void SquadCellUI::onClicHeroBtn()
{
    // A second tap while the leaving animation runs is ignored.
    if (!m_hero || m_leavingHeroId)
        return;
    if (m_place == Place::Slot)
    {
        m_leavingHeroId = m_hero->heroId;
        playUIAnimation(kLeavingTimeline, this);
    }
    else if (!m_hero->isInLineUp)
    {
        const engine::Node* button = member(kHeroButton).node();
        const engine::Point from = button->getParent()->convertToWorldSpace(button->getPosition());
        // Keeps the answer of addSquadHero, so a hero that was refused can be tapped again.
        m_hero->isInLineUp = SquadUI::singleton()->addSquadHero(*m_hero, from);
    }
}

void SquadCellUI::onTimelineCompleted(const char*)
{
    // Emptied as it is read, so one tap removes one hero, and a timeline that ends with no hero
    // leaving does nothing.
    const std::optional<int> heroId = std::exchange(m_leavingHeroId, std::nullopt);
    if (!heroId)
        return;
    // Taking the hero out removes this cell.
    const engine::Ref<SquadCellUI> keptAlive = this;
    SquadUI::singleton()->onClickCancelHero(*heroId);
}

/*
 * Fills one numbered card of a defender with a hero, his values and his soldiers. bind has to come
 * first, since each widget is found by a name prefix plus the card's number. setIsActive comes
 * before setBindHeroID, because it hides both the hero's button and the empty one, and the latter
 * then depends on m_isActive.
 */
#include "city/dialogs/DefanceCellStruct.h"

#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"

void DefanceCellStruct::bind(const UIMembers& members, int number)
{
    release();
    // Only a pointer is kept, so the members must live as long as the card uses them. Both fields
    // are set before the first widget is looked up.
    m_members = &members;
    m_number = number;
    member("m_pTextDefenderLock_").localise();
    member("m_pTextGraySelectHero_").localise();
    setSelected(false);
    setIsActive(false);
}

void DefanceCellStruct::setIsActive(bool active)
{
    m_isActive = active;
    member("m_pBtnNormal_").hide();
    getEmptyButton().hide();
    member("m_pBtnLock_").setVisible(!active);
}

void DefanceCellStruct::setBindHeroID(int heroId)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    const SoldierInfo* soldier = hero ? hero->getActiveSoldier() : nullptr;
    member("m_pBtnNormal_").setVisible(hero != nullptr);
    // Only an unlocked card without a hero invites the player to choose one; a locked card shows
    // its lock instead.
    getEmptyButton().setVisible(!hero && m_isActive);
    if (!hero)
    {
        m_heroId = 0;
        m_hasHero = false;
        return;
    }
    m_heroId = heroId;
    member("m_pImgDefenderIcon_").setPicture(hero->getHeroIconPath_L());
    // A hero without soldiers changes only the picture: the card still counts the hero that it had.
    if (soldier)
    {
        _showTroop(*hero, *soldier);
        _showValues(*hero);
        m_hasHero = true;
    }
}

Widget DefanceCellStruct::member(std::string_view prefix) const
{
    // A card that is not bound yet yields an empty Widget.
    return m_members ? (*m_members)[numbered(prefix, m_number)] : Widget();
}

void DefanceCellStruct::_showValues(const ClientHeroInfo& hero) const
{
    // The texts are shared with screens that show an increase after the value.
    constexpr const char* kNoIncrease = "";
    member("m_pTextDefenderAtt_").format(hero.getLvBaseAttackVal(), kNoIncrease);
    member("m_pTextDefenderFight_").format(hero.getLvBaseFightingCapacity(), kNoIncrease);
    member("m_pTextDefenderHp_").format(hero.getLvMaxHP(), kNoIncrease);
    member("m_pTextDefenderdef_").format(hero.getLvBaseDef(), kNoIncrease);
    member("m_pTextDefenderLv_").format(hero.getCurrentLv(), hero.getMaxLevel());
    member("m_pTextDefenderName_")
        .format(hero.getHeroName())
        .setColor(ClientGlobalManager::singleton()->getHeroQualityType(hero.getHeroType()).color);
}

void DefanceCellStruct::_showTroop(const ClientHeroInfo& hero, const SoldierInfo& soldier) const
{
    const std::string icon = soldier.getSoldierIcon_R();
    // Without an icon the soldiers' part of the card is left untouched.
    if (icon.empty())
        return;
    const int maximum = hero.getActiviteSoldierMaxCount();
    member("m_pImgDefenderSmallIicon_").setPicture(icon);
    // With 80 of 100 soldiers the button for adding more is shown, with 100 of 100 it is hidden.
    member("m_pBtnDefenderAdd_").setVisible(soldier.getSoldierCount() < maximum);
    member("m_pTextDefenderNum_").format(soldier.getSoldierCount(), maximum);
}

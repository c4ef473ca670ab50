/*
 * Defines the public actions of both growth dialogs with bodies that hold NOT_BUILT() and nothing
 * else. The signatures equal those in the dialogs' own sources, so one program can link only one
 * of the two sets.
 */
#include "core/NotBuilt.h"
#include "screens/hero/growth/HeroPerksSkillResetUI.h"
#include "screens/hero/growth/HeroQualityUpgradeUI.h"

void HeroQualityUpgradeUI::setHeroID(int)
{
    NOT_BUILT();
}

void HeroQualityUpgradeUI::onButtonClicked()
{
    NOT_BUILT();
}

void HeroQualityUpgradeUI::onHeroDataChanged(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroPerksSkillResetUI::setResetSkillType(ESkillType)
{
    NOT_BUILT();
}

void HeroPerksSkillResetUI::setSkillID(int, int, int)
{
    NOT_BUILT();
}

void HeroPerksSkillResetUI::onLearningButtonClicked()
{
    NOT_BUILT();
}

void HeroPerksSkillResetUI::onResetButtonClicked()
{
    NOT_BUILT();
}

void HeroPerksSkillResetUI::onHeroDataChanged(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroPerksSkillResetUI::onHeroOtherInfoDataChanged()
{
    NOT_BUILT();
}

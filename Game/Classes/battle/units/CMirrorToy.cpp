/*
 * Turns a hero unit into a temporary one with scaled numbers. setMirrorBase() adds corrections to
 * the copy's own extras, so its battle values come out as a share of the hero's. onEnterScence()
 * stamps the battle clock and onRun() measures the copy's life from that stamp. setLiveTime() has
 * to come before the first step: with the initial 0 the copy would end at once.
 */
#include "battle/units/CMirrorToy.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CToyManager.h"
#include "core/SSAutoProduct.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"

namespace
{
const SSAutoProduct<int, CToy>::Registration<CMirrorToy> registration(kMirrorClassId);

// The extra that turns the hero's base value into `percent` of its battle value.
int extraForShare(const CToy& hero, int (CToy::*value)(ATTR_COUNT) const, int percent)
{
    const float share = static_cast<float>((hero.*value)(ATTR_COUNT::Battle)) * static_cast<float>(percent) / 100.0f;
    // At a battle value of 1500, a base of 1000 and 40 percent, the share is 600 and the extra
    // -400.
    return battle_math::toInt(share - static_cast<float>((hero.*value)(ATTR_COUNT::Base)));
}
} // namespace

void CMirrorToy::onEnterScence()
{
    CHeroToy::onEnterScence();
    if (getToyManager())
        m_enterTime = getToyManager()->getBattleTime();
}

void CMirrorToy::setMirrorBase(const CToy* hero)
{
    const skillLvConfing* skill = hero ? hero->getSkillLvConfig() : nullptr;
    if (!skill)
        return;
    addExtraAttr(ExtraAttr::MaxHp, extraForShare(*hero, &CToy::getMaxHP, skill->mirrorBaseHpRate));
    addExtraAttr(ExtraAttr::Damage, extraForShare(*hero, &CToy::getDamage, skill->mirrorBaseAttackRate));
    addExtraAttr(ExtraAttr::Defence, extraForShare(*hero, &CToy::getDefendValueForDamage, skill->mirrorBaseDefendRate));
}

const char* CMirrorToy::getModelFile() const
{
    const HeroConfig* config = getBaseConfig();
    return config && !config->mirrFile.empty() ? config->mirrFile.c_str() : nullptr;
}

void CMirrorToy::onRun()
{
    CHeroToy::onRun();
    if (getToyManager() && getToyManager()->getBattleTime() - m_enterTime >= m_liveTime)
        killSelf();
}

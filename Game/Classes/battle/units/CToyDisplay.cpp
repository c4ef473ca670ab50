// What a unit shows and plays. Nothing here changes the battle.
#include "battle/units/CToy.h"

#include "battle/feedback/CAudioPlay.h"
#include "battle/feedback/CDamageShow.h"
#include "data/settings/ClientGlobalManager.h"

namespace
{
constexpr int kFocusEffect = 5002;
constexpr int kReliveEffect = 2110;
} // namespace

void CToy::updateModelHp()
{
    if (!m_model)
        return;
    // Measured against the maximum with extras: 600 HP of 800 fills 0.75 of the bar, but only 0.5
    // once a buff lifts the maximum to 1200. The bar therefore needs an update when either number
    // changes.
    const int maxHp = getMaxHP(ATTR_COUNT::Battle);
    // A unit without maximum HP shows an empty bar rather than one of infinite length.
    const float ratio = maxHp > 0 ? static_cast<float>(m_hp) / static_cast<float>(maxHp) : 0.0f;
    const auto style = getClass() == TOY_CLASS_TYPE::Hero ? eModelHPBarStyle::Permanent : eModelHPBarStyle::AutoHide;
    m_model->showAndUpdateHP(style, ratio, m_camp == CAMP_TYPE::Attacker ? IModel::kGreen : IModel::kRed);
}

float CToy::headingTo(const CToy& target) const
{
    const CellPos focus = target.getFocusPoint();
    return battle_math::heading(focus.x - m_pos.x, focus.y - m_pos.y);
}

void CToy::doChangeDirection(const CToy* target)
{
    if (target && m_model)
        m_model->setDirection(headingTo(*target));
}

void CToy::doAttack()
{
    CAudioPlay::playSoundEffct(getAttackSound());
}

void CToy::doSkill()
{
    if (m_model)
        m_model->changeFace("attack_2", IModel::kKeepDirection);
}

void CToy::doHit(const CToy* target, bool skill) const
{
    if (!target)
        return;
    // A melee blow on a building shows the effect that the building names for itself; in all other
    // cases the attacker's own hit effect is used. Both play on the target's model.
    if (target->isBuilding() && !isBowman())
        target->playModelEffect(target->getBeHitEffectEx(), eEffectType::HitRandom);
    else
        target->playModelEffect(skill ? getSkillHitEffect() : getHitEffect(), eEffectType::HitRandom);
}

void CToy::onHit(int hpChange, bool showText, const CToy* attacker)
{
    if (showText)
        CDamageShow::showHitText(getModel(), hpChange);
    // The sound belongs to the attacker, so a change of HP without one is silent, whatever
    // showText says.
    if (attacker)
        CAudioPlay::playSoundEffct(attacker->getHitSound());
}

void CToy::onMiss()
{
    CDamageShow::showMiss(getModel());
}

void CToy::onGround(float x, float y, bool skill)
{
    const int effectId = skill ? getGroundSkillEffect() : getGroundEffect();
    if (m_model && effectId != 0)
        m_model->playGroundEffect(effectId, x, y);
}

void CToy::playEnterSound() const
{
    // Defenders make no sound on entering; a unit whose camp is still None does.
    if (m_camp != CAMP_TYPE::Defender)
        CAudioPlay::playSoundEffct(getBirthSound());
}

void CToy::playFocusEffect() const
{
    playModelEffect(kFocusEffect, eEffectType::HitCentre);
}

void CToy::playReliveEffect() const
{
    playModelEffect(kReliveEffect, eEffectType::HitCentre);
}

void CToy::playModelEffect(int effectId, eEffectType where) const
{
    // Callers pass their ids on unchecked and rely on this test for units without a model or an
    // effect.
    if (m_model && effectId != 0)
        m_model->playEffect(effectId, where);
}

void CToy::_showDeath()
{
    if (!m_model)
        return;
    // The fly effect replaces the death pose; everything below happens for both kinds of death.
    if (m_flownToDeath)
        m_model->playTrackEffect(ClientGlobalManager::singleton()->getFlyEffectId());
    else
        m_model->changeFace("die", IModel::kKeepDirection);
    m_model->showHP(false, eModelHPBarStyle::Permanent);
    playModelEffect(getDeadEffect(), eEffectType::HitCentre);
    CAudioPlay::playSoundEffct(getDeadSound());
    // The model stays bound after death, so its HP bar and shadow have to be hidden one by one.
    m_model->setNodeVisible("shadow", false);
}

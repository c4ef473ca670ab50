/*
 * Spreads one cast over three firings. Whenever the chant is over, run fires and starts the chant
 * again, and after the last firing it spends the rage and tells the AI. m_firings keeps the count
 * between steps, and onExit reads it.
 */
#include "battle/behaviours/skills/ChannelledSkills.h"

#include "battle/ai/CAIBase.h"
#include "battle/damage/CAreaDamage.h"
#include "battle/units/CToy.h"

namespace
{
constexpr int kFiringsPerCast = 3;
}

void CSkillContinuationBehavior::onEnter()
{
    CSkillBaseBehavior::onEnter();
    m_firings = 0;
}

void CSkillContinuationBehavior::run()
{
    if (!isChantOver())
        return;
    if (canFire())
        createProjectile(m_target, castSkillDamage());
    changeDirection();
    // Counts 1 and 2 start another chant; 3 ends the cast.
    if (++m_firings < kFiringsPerCast)
    {
        startChant();
        return;
    }
    decRage();
    ai().onSkillCastOver();
}

// An interrupted cast is paid for here. So is a finished one, a second time: recorded battles depend on that.
void CSkillContinuationBehavior::onExit()
{
    if (m_firings > 0)
    {
        decRage();
        ai().castSkill(false);
    }
    m_firings = 0;
}

std::unique_ptr<CDamage> CSkillContinuationBehavior::doCreateDamage()
{
    return std::make_unique<CDamage>();
}

std::unique_ptr<CDamage> CSkillContinuationAreaBehavior::doCreateDamage()
{
    auto blast = std::make_unique<CAreaDamage>();
    blast->autoSkillDamageParam(m_host);
    // A new blast is built for each firing, so it takes the target's cell of that moment.
    blast->setCellPos(m_target->getPos());
    blast->setReachOf(*m_level);
    return blast;
}

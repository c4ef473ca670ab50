/*
 * Turns a guild skill into a flag with a model, a position and possibly a bonus. The calls depend
 * on their order: init finds the skill that bindModel needs, and setPos moves only a model that
 * already exists.
 */
#include "battle/world/CConsortiaFlag.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CToyManager.h"
#include "data/social/CorpsConfig.h"

namespace
{
constexpr int kDamageReductionGroup = 1;
}

bool CConsortiaFlag::init(int skillId)
{
    m_skill = CorpsConfig::singleton()->getCorpSkillInfoByID(skillId);
    return m_skill != nullptr;
}

void CConsortiaFlag::bindModel()
{
    if (!m_skill)
        return;
    const char* file = m_skill->modelFile.empty() ? nullptr : m_skill->modelFile.c_str();
    m_model = CBattleToyFactory::createModel(E_TOY_TYPE::Building, file, eSceneType::Battle, eModelFlag::None);
}

void CConsortiaFlag::setPos(int x, int y)
{
    m_pos = {x, y};
    if (m_model)
        m_model->setLogicPosition(static_cast<float>(x), static_cast<float>(y));
}

void CConsortiaFlag::onEnterScence()
{
    m_inMap = true;
    // Only skills of this group give the attackers anything. The world must be set by now, since
    // the bonus is not tried again later.
    if (m_world && m_skill && m_skill->groupId == kDamageReductionGroup)
        m_world->addAllBattlePass(CAMP_TYPE::Attacker, ExtraAttr::DamageReduction, m_skill->lowerHurt);
}

const char* CConsortiaFlag::getIcon() const
{
    return m_skill ? m_skill->imageIcon.c_str() : nullptr;
}

int CConsortiaFlag::getID() const
{
    return m_skill ? m_skill->id : 0;
}

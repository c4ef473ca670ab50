#include "standin/features/army/Strategies.h"

#include "data/battle/StrategyConfigMgr.h"

namespace standin
{
namespace
{
const Feature::Registration<Strategies> registration("strategies");
} // namespace

void StrategySkill::write(MessageWriter& message, size_t offset) const
{
    message.i32(offset, id).i8(offset + 4, level).i8(offset + 5, durability);
}

void Strategies::install()
{
    server().atLogin(LoginPhase::Features, [this] { pushHouse(); });
}

void Strategies::loadScenario(Scenario scenario)
{
    for (const int id : StrategyConfigMgr::singleton()->getDefaultSkill())
        learn(id, 1);
    if (scenario == Scenario::New)
        return;

    learn(1, 2);
    learn(3, 1);
    learn(4, 1);
    m_skills[3].durability = 60;
    m_bar = {1, 2, 4};
}

void Strategies::learn(int id, int8_t level)
{
    m_skills[id] = {.id = id, .level = level};
}

std::vector<StrategySkill*> Strategies::equipped()
{
    std::vector<StrategySkill*> skills;
    for (const int id : m_bar)
    {
        if (const auto found = m_skills.find(id); found != m_skills.end())
            skills.push_back(&found->second);
    }
    return skills;
}

void Strategies::pushSkill(const StrategySkill& skill)
{
    MessageWriter message(MsgId::StrategyInfo, 4 + StrategySkill::kRecordSize);
    skill.write(message, 4);
    server().push(message);
}

void Strategies::pushHouse()
{
    size_t offset = 36;
    MessageWriter message(MsgId::StrategicHouseInfo, offset + m_skills.size() * StrategySkill::kRecordSize);
    for (size_t slot = 0; slot < m_bar.size(); ++slot)
        message.i32(4 + 4 * slot, m_bar[slot]);
    message.i32(24, static_cast<int>(m_skills.size())).i32(28, m_upgrade.id).i32(32, m_upgrade.secondsLeft());
    for (const auto& [id, skill] : m_skills)
    {
        skill.write(message, offset);
        offset += StrategySkill::kRecordSize;
    }
    server().push(message);
}
} // namespace standin

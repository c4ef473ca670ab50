#include "standin/features/army/Traps.h"

namespace standin
{
namespace
{
constexpr size_t kEntrySize = 8;

const Feature::Registration<Traps> registration("traps");
} // namespace

void Traps::install()
{
    server().atLogin(LoginPhase::Features, [this] { pushSciences(); });
}

void Traps::loadScenario(Scenario scenario)
{
    if (scenario == Scenario::Veteran)
        m_levels = {{1, 1}, {2, 1}, {3, 1}};
}

void Traps::pushSciences()
{
    size_t offset = 16;
    MessageWriter message(MsgId::TrapScienceList, offset + m_levels.size() * kEntrySize);
    message.i32(4, m_upgrade.id).i32(8, m_upgrade.secondsLeft()).i32(12, static_cast<int>(m_levels.size()));
    for (const auto& [id, level] : m_levels)
    {
        message.i32(offset, id).i32(offset + 4, level);
        offset += kEntrySize;
    }
    server().push(message);
}
} // namespace standin

/*
 * Raises trap sciences one at a time, each paid for at its start and finished by the update or
 * early for gems. A request made while one runs is remembered, and starts only if the running one
 * is then finished with gems.
 */
#include "standin/features/army/Traps.h"

#include "data/GemPrices.h"
#include "data/city/PitConfigMgr.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/features/city/City.h"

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
    server().onRequest(MsgId::UpgradeTrapScience,
                       [this](const MessageReader& request) { startUpgrade(request.i32(8)); });
    server().onRequest(MsgId::SpeedUpTrapScience, [this](const MessageReader&) { speedUp(); });
}

void Traps::keep(Archive& archive)
{
    archive("levels", m_levels)("upgrade", m_upgrade)("waitingId", m_waitingId);
}

void Traps::loadScenario(Scenario scenario)
{
    if (scenario == Scenario::Veteran)
        m_levels = {{1, 1}, {2, 1}, {3, 1}};
}

void Traps::update()
{
    if (m_upgrade.isDue())
        finishUpgrade();
}

void Traps::pushSciences()
{
    // The client adds each frame's sciences to those it has.
    pushPages(
        server(), {MsgId::TrapScienceList, /*first*/ 16, kEntrySize}, m_levels,
        [this](MessageWriter& message, size_t count) {
            message.i32(4, m_upgrade.id).i32(8, m_upgrade.secondsLeft()).i32(12, static_cast<int>(count));
        },
        [](MessageWriter& message, size_t at, const auto& science) {
            message.i32(at, science.first).i32(at + 4, science.second);
        });
}

void Traps::startUpgrade(int id)
{
    if (m_upgrade.isRunning())
    {
        // A single id waits: a later request replaces it. Nothing is checked or charged until it
        // starts.
        m_waitingId = id;
        return;
    }
    // A science never researched counts as level 0, and finishing its first upgrade adds it to the
    // map at level 1.
    const int level = m_levels.contains(id) ? m_levels.at(id) : 0;
    const PitUpgradeData* row = PitConfigMgr::singleton()->getPitUpgradeData(id, level);
    if (!row || level >= PitConfigMgr::singleton()->getMaxLevel(id))
        return;
    if (!server().feature<City>()->spendOrBuyPricedAsGold(static_cast<Balance>(row->cost.first), row->cost.second))
        return;
    m_upgrade = Research::startingNow(id, row->time);
    server().push(MessageWriter(MsgId::TrapScienceUpgradeStarted, 12).i32(4, id).i32(8, row->time));
}

void Traps::speedUp()
{
    if (!m_upgrade.isRunning() || !server().spend(Balance::Gems, gem_price::ofTimer(m_upgrade.secondsLeft())))
        return;
    // Read before finishing, which clears the waiting id. The finish must also come before the
    // start, or the next request would find an upgrade running and merely wait again.
    const int next = m_waitingId;
    finishUpgrade();
    if (next != 0)
        startUpgrade(next);
}

void Traps::finishUpgrade()
{
    const int id = m_upgrade.id;
    m_upgrade = {};
    // When the time runs out by itself, the waiting request is dropped here without being started.
    m_waitingId = 0;
    // The level is raised while the message is built, so the client is told the new one.
    server().push(MessageWriter(MsgId::TrapScienceUpgraded, 12).i32(4, id).i32(8, ++m_levels[id]));
}
} // namespace standin

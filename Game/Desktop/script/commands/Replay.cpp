// Holds a replay against the raid that it was recorded from.

#include "Desktop/script/Script.h"
#include "battle/world/BattleStateHash.h"
#include "battle/world/CToyManager.h"
#include "core/app/GameLogic.h"
#include "session/raid/CBattleManager.h"
#include "session/replay/CRecordRaidManager.h"

#include <utility>

namespace desktop
{
namespace
{
// Looks at the battle world after every frame: it notes a raid's state at each battle time, and compares a replay's.
class BattleWitness : public ILogicRunner, public ChaSingleton<BattleWitness>
{
public:
    void Run() override
    {
        const int time = CToyManager::singleton()->getBattleTime();
        // Until the first step the random source still counts the draws of the battle before.
        if (time == 0)
            return;
        if (CBattleManager::singleton()->isVolid())
            m_liveStates[time] = stateNow();
        else if (CRecordRaidManager::singleton()->isVolid())
            compare(time);
    }

    // Each verdict covers what has been replayed since the last.
    Finding takeVerdict()
    {
        const int matches = std::exchange(m_matches, 0);
        if (const auto time = std::exchange(m_firstDifference, std::nullopt))
            return {false, "it differs from the raid at " + std::to_string(*time) + " ms"};
        return {matches > 0, "no battle time has been seen both live and replayed"};
    }

private:
    static std::uint64_t stateNow()
    {
        BattleStateHash hash;
        hash.addStep(*CToyManager::singleton());
        return hash.value();
    }

    void compare(int time)
    {
        const auto live = m_liveStates.find(time);
        if (live == m_liveStates.end() || m_firstDifference)
            return;
        if (live->second == stateNow())
            ++m_matches;
        else
            m_firstDifference = time;
    }

    std::map<int, std::uint64_t> m_liveStates;
    int m_matches = 0;
    std::optional<int> m_firstDifference;
};

void witnessBattles(Script& script, Arguments&)
{
    script.host();
    GameLogic::singleton()->AddRunner(BattleWitness::singleton());
}

void confirmReplay(Script&, Arguments&)
{
    if (const Finding verdict = BattleWitness::singleton()->takeVerdict(); !verdict.holds)
        throw ScriptFailure(verdict.seen);
}

const ScriptCommand kWitness("witness battles", witnessBattles);
const ScriptCommand kConfirm("confirm replay", confirmReplay);
} // namespace
} // namespace desktop

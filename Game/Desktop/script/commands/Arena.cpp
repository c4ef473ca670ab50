// The arena battle that is under way.

#include "Desktop/script/Script.h"
#include "session/arena/CArenaManager.h"

namespace desktop
{
namespace
{
// In the order of eARENA_TYPE.
constexpr const char* kStateNames[] = {"idle", "entered", "fighting", "ended"};

Finding stateIs(Script&, Arguments& arguments)
{
    const std::string state = kStateNames[static_cast<int>(CArenaManager::singleton()->getCurBattleState())];
    return {state == arguments.word("a state of the arena"), "the arena session is " + state};
}

const ScriptCondition kState("arena", stateIs);
} // namespace
} // namespace desktop

// The event screens that no button of the game opens yet.
#include "Desktop/script/Script.h"
#include "screens/invasion/MonsterInvadeUI.h"

namespace desktop
{
namespace
{
void openInvasion(Script& script, Arguments&)
{
    script.runFrames(1);
    MonsterInvadeUI::singleton()->showUI(false);
}

const ScriptCommand kOpenInvasion("open invasion", openInvasion);
} // namespace
} // namespace desktop

/*
 * Answers the city question from the current state of GameLogic alone.
 */
#include "legacy/StepHelpers.h"

#include "core/app/GameLogic.h"

namespace older_tutorial
{
bool isInOwnCity()
{
    return GameLogic::singleton()->GetState() == E_Game_State::OwnCity;
}
} // namespace older_tutorial

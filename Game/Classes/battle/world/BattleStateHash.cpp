/*
 * Folds each step of a battle into one running number, where the order of the words counts as much
 * as their values. Camps therefore go in a fixed order and units in list order.
 */
#include "battle/world/BattleStateHash.h"

#include "battle/units/CToy.h"
#include "battle/world/CRaidRandom.h"
#include "battle/world/CToyManager.h"

#include <bit>

void BattleStateHash::addStep(const CToyManager& world)
{
    _add(world.getRandom() ? world.getRandom()->getDrawCount() : 0);
    for (const CAMP_TYPE camp : {CAMP_TYPE::None, CAMP_TYPE::Attacker, CAMP_TYPE::Defender})
    {
        for (const CToy* toy : world.getToyList(camp))
        {
            _add(static_cast<std::uint32_t>(toy->getID()));
            _add(static_cast<std::uint32_t>(toy->getHp()));
            _add(static_cast<std::uint32_t>(toy->getPos().x));
            _add(static_cast<std::uint32_t>(toy->getPos().y));
            // Taking the float's bits keeps differences that a conversion to an integer would
            // drop, such as 3.25 against 3.5.
            _add(std::bit_cast<std::uint32_t>(toy->getCoordinate().getFineX()));
            _add(std::bit_cast<std::uint32_t>(toy->getCoordinate().getFineY()));
        }
    }
}

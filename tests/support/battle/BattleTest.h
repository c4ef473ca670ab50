// The fixture of the tests that try one rule of the battle on a few units.
#pragma once

#include "battle/ai/CAIBase.h"
#include "battle/damage/CDamage.h"
#include "battle/damage/CDamageFactory.h"
#include "support/battle/BattleWorld.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const CellPos& cell, std::ostream* out)
{
    *out << '(' << cell.x << ", " << cell.y << ')';
}

class BattleTest : public testing::Test
{
protected:
    static constexpr CAMP_TYPE kAttacker = CAMP_TYPE::Attacker;
    static constexpr CAMP_TYPE kDefender = CAMP_TYPE::Defender;

    // Buffs are refused until the clock has moved.
    BattleTest() { world.step(); }

    // A unit that stands still and strikes nobody.
    CToy* addDummy(CAMP_TYPE camp, const CellPos& cell = {40, 40}, int passiveId = 0)
    {
        auto dummy = world.make(E_TOY_TYPE::Soldier, fixture::kDummy, camp);
        dummy->addPassiveSkill(passiveId);
        return world.join(std::move(dummy), cell);
    }

    CToy* addHeroWithoutAI(const HeroSpec& spec, CAMP_TYPE camp, const CellPos& cell = {40, 40})
    {
        auto hero = world.makeHero(spec, camp);
        hero->bindMyAI(nullptr);
        return world.join(std::move(hero), cell);
    }

    // Queues a normal hit.
    static void strike(CToy* owner, CToy* wound)
    {
        CDamage::getTargetHurt(CDamageFactory::singleton()->creatDamage(DamageTpye::Normal, owner, wound, nullptr));
    }

    static void moveTo(CToy* toy, const CellPos& cell) { toy->setCoordinate(CCoordinate(cell)); }

    BattleWorld world;
};

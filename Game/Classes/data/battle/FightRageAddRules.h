// How a hero gains rage in battle. A hero's RageType picks its rule from HeroExConfigMgr.
#pragma once

struct FightRageAddRules
{
    int rageTime = 0;
    int rageNormalAttack = 0;
    int rageUnderArmy = 0;
    int rageUnderHero = 0;
    int rageUnderBuilding = 0;
    int rageUnderHeroSkill = 0;
    int rageUnderTrap = 0;
    int rageKillHero = 0;
    int rageKillArmy = 0;
    int rageKillBuilding = 0;
    int rageAtkBegin = 0;
    int rageDefBegin = 0;
    int rageMax = 30000;
};

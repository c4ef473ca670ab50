// Every hero, by id, then quality, then star (hero.xml). A hero's value at a level is its star's value plus
// (level - 1) times its quality's growth.
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>
#include <vector>

struct HeroConfigStar
{
    int star = 0;
    int atk = 0;
    int def = 0;
    int hp = 0;
};

struct HeroConfigQty
{
    const HeroConfigStar* GetHeroStar(int star) const;

    int quality = 0;
    int projectile = 0;
    int projectileSpeed = 0;
    float atkGrow = 0;
    float defGrow = 0;
    float hpGrow = 0;
    float freeGrow = 0;

    // Weights in the hero's battle power.
    float quaRatio = 0;
    float skillRatio = 0;
    float lvRatio = 0;
    float spdRatio = 0;

    NumberValue proAtt;
    NumberValue proItem; // the shard item, and how many raise this quality
    std::map<int, HeroConfigStar> stars;
};

struct HeroConfig
{
    const HeroConfigQty* GetHeroQty(int quality) const;

    int id = 0;
    int chipQua = 0;
    int heroType = 0;
    int autoSkill = 0;
    int strategy = 0;
    int talent = 0;
    int strategyType = 0;
    int talentType = 0;

    // Keys into HeroExConfigMgr.
    int lvType = 0;
    int expType = 0;
    int spdType = 0;
    int rageType = -1;

    int atkType = 0;
    int defType = 0;
    int mp = 0;
    int range = 0;
    int cd = 0;
    int atkSpd = 0;
    int moveType = 0;
    int atkFavorite = 0;
    int atkTarget = 0;
    int mpGain = 0;
    int atkSound = 0;
    int deathSound = 0;
    int birthSound = 0;
    int hitSound = 0;
    int career = 0;
    int singTime = 0;
    int hitEffect = 0;
    int groundEffect = 0;
    int deadEffect = 0;
    int fraction = 0;
    float preFrameLayCount = 0; // the same for all heroes
    std::string nameId;
    std::string depictId;
    std::string iconFileR;
    std::string iconFileS;
    std::string iconFileL;
    std::string iconFileE;
    std::string bodyFile;
    std::string modelFile;
    std::string mirrFile;
    NumberValue baseSoldier;
    std::vector<int> soldierIds;
    NumberValue heroChip; // the shard item, and how many summon the hero
    std::map<int, HeroConfigQty> qualities;
};

class HeroConfigManager
{
public:
    static HeroConfigManager* singleton();
    void Initialize();

    const HeroConfig* GetConfig(int id) const;
    const HeroConfigQty* GetConfig(int id, int quality) const;
    const HeroConfigStar* GetConfig(int id, int quality, int star) const;
    const std::map<int, HeroConfig>& getAllHeroInfo() const { return m_heroes; }

private:
    std::map<int, HeroConfig> m_heroes;
};

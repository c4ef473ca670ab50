// The skills of heroes and towers (skill.xml) and of strategies (strategic_skill.xml), with their levels.
#pragma once

#include "core/SSString.h"

#include <map>
#include <string>
#include <vector>

class TableRow;

struct SkillCharacter
{
    int key = 0;
    std::string text;
};

struct skillConfing
{
    int id = 0;
    int maxLv = 0;
    int effect = 0;
    int hitEffect = 0;
    int groundEffect = 0;
    int projectile = 0;
    int projectileSpeed = -1;
    int soundId = 0;
    int attackBeforeChart = 0;
    SSString nameId;
    SSString textId;
    SSString icon;
    std::map<int, SkillCharacter> characters;
};

struct skillLvConfing
{
    int level = 0;
    int exp = -1; // to the next level
    int rage = 0;
    int fightPower = 0;
    int chantTime = 0;
    int buffTypeId = 0;
    int damageValue = 0;
    float commonDamagePercent = 0; // a fraction: 0.5 is half
    int damageRadius = 0;
    int damageNumberLimit = 0;
    int buffArmyType = 0;
    int coolDownFrame = 99999;
    int aiTratic = 0;
    int skillWide = 0;
    int zeroRage = 0;
    int multiNumRate = 0;
    int mirrorDamage = 20;
    int mirrorNum = 4;
    int mirrorLiveTime = 60000;
    int mirrorBaseHpRate = 100;
    int mirrorBaseAttackRate = 10;
    int mirrorBaseDefendRate = 20;
    SSString infoTid;
    std::vector<int> attackRage;
};

class CSkillConfingMgr
{
public:
    static CSkillConfingMgr* singleton();
    static CSkillConfingMgr* test() { return singleton(); }
    // Destroys the instance; the next `singleton()` loads the tables again.
    static void release();
    void init();

    const skillConfing* getSkillConfig(int id) const;
    // Levels count from 1.
    const skillLvConfing* getSkillLvConfig(int id, int lv) const;
    const skillLvConfing* getStraSkillConfig(int id) const { return getSkillLvConfig(id, 1); }
    int getSkillUpgradeExp(int id, int lv) const;
    int getSkillMaxLv(int id) const;

private:
    void loadStra();
    void loadSkill();
    void _loadLevel(int id, int lv, const TableRow& row);

    std::map<int, skillConfing> m_skills;
    std::map<int, std::vector<skillLvConfing>> m_levels;
    // The level rows made so far, of both files, and whether some were refused.
    size_t m_levelRows = 0;
    bool m_levelsRefused = false;
};

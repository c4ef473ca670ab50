// Heroes stationed in towers: the positions of each building, and the ladder of skills that a hero climbs there with
// the experience that its battle power is worth (hero_enter_building.xml).
#pragma once

#include <map>
#include <string>
#include <vector>

struct HET_LvCfg
{
    unsigned level = 0; // from 1
    int exp = 0;
    int skillId = 0;
    std::string tid;
};

struct HET_PosCfg
{
    unsigned pos = 0;
    std::map<unsigned, HET_LvCfg> levels;
};

struct HET_BuildingCfg
{
    unsigned id = 0;
    int settle = 0; // how many heroes it takes
    std::map<unsigned, HET_PosCfg> positions;
};

struct HET_InitialStationing
{
    int heroId = 0;
    int buildingIdx = 0;
    int buildingPos = 0;
};

class CHeroEnterBuildingCfg
{
public:
    static CHeroEnterBuildingCfg* singleton();
    // A file that cannot be read leaves the tables as they were; any other first empties them.
    void loadConfig();
    void unloadConfig();

    const HET_BuildingCfg* getHET_BuildingCfg(int building) const;
    const HET_PosCfg* getHET_PosCfg(int building, int pos) const;
    const HET_LvCfg* getHET_LvCfg(int building, int pos, int level) const;
    int getMaxHero(int building) const;
    unsigned getExpByBattlePower(unsigned power) const;
    // The level that `exp` is working towards.
    int getPosLv(unsigned building, unsigned pos, unsigned exp) const;
    // The skill of the last level that a hero of that power has passed, and at least the first level's; 0 for none.
    int getSkillId(unsigned building, unsigned pos, unsigned power) const;

    // Where a new player's heroes stand (player_init.xml). Read only on request: the server does the stationing.
    void LoadDefaultEnterCfg();
    const std::vector<HET_InitialStationing>& getPlayerInitEnterData() const { return m_initialStationings; }

private:
    struct ExpConversion
    {
        unsigned heroBattlePower = 0;
        unsigned baseExp = 0;
        float expRate = 0;
    };

    std::map<unsigned, HET_BuildingCfg> m_buildings;
    std::vector<ExpConversion> m_conversions; // listed from the highest power down
    std::vector<HET_InitialStationing> m_initialStationings;
};

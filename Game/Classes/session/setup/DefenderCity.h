// Builds the defender's side of a raid in the battle world, message by message. Order matters: the stationed heroes and
// the trap upgrades reach only the buildings that come after them, and a defending hero needs its base to stand.
#pragma once

#include "core/CellPos.h"
#include "data/city/PitConfigMgr.h"

#include <map>
#include <vector>

class CToy;
class MessageReader;
struct MSG_RESP_BUILDINFO_TEMP;

class DefenderCity
{
public:
    void onMsgEnterHeroBase(const MessageReader& msg);
    void onMsgEnterFireTower(const MessageReader& msg);
    void onMsgPitInfo(const MessageReader& msg);
    void onMsgBuildInfo(const MessageReader& msg);
    void onMsgDefenderHero(const MessageReader& msg);

    // Where the defender's city centre stands; (-1, -1) until one is placed.
    const CellPos& getCityCenterCell() const { return m_cityCenter; }

    // Forgets the tables of a battle. The city centre's cell stays until another is placed.
    void clear();

private:
    struct TowerHero
    {
        int slot;
        int power;
    };

    void _addBuilding(const MSG_RESP_BUILDINFO_TEMP& info);
    void _stationHero(const CToy& base, const CellPos& cell);
    void _upgradeDefence(CToy& building) const;

    std::map<int, int> m_heroByBase;                     // Hero type ids, by building index.
    std::map<int, std::vector<TowerHero>> m_towerHeroes; // By building index.
    std::map<int, PitEffectData> m_trapEffects;          // By building type id.
    std::map<int, CellPos> m_defendCells;                // By hero type id.
    CellPos m_cityCenter{-1, -1};
    size_t m_buildingCount = 0; // Placed in this battle, as the next.
    size_t m_heroCount = 0;
    bool m_saidFull = false;
};

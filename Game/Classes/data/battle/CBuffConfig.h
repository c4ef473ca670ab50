// The buffs of the battle: how long each lasts and what it changes on the unit that carries it (buff.xml).
#pragma once

#include "core/SSString.h"

#include <map>

struct buffInfo
{
    int id = 0;
    int duration = 0;
    int attackValue = 0;
    int attackPer = 0;
    int hpValue = 0;
    int hpPer = 0;
    int speed = 0; // percent
    int defenderValue = 0;
    int defenderPer = 0;
    int chgHpTime = 0;
    int mitigationPer = 0;
    int invincible = 0;
    int vertigoTime = 0;
    int cd = 0; // percent
    int refelectPer = 0;
    int healSelf = 0;
    int suckHp = 0;
    int slient = 0;
    SSString effect;
};

class CBuffConfig
{
public:
    static CBuffConfig* singleton();
    void init();

    const buffInfo* getBuffConfig(int id) const;

private:
    std::map<int, buffInfo> m_buffs;
};

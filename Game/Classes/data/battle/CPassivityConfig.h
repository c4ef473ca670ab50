// The passive skills of heroes and soldiers (passivity.xml).
#pragma once

#include "core/ChaSingleton.h"

#include <map>
#include <string>

// One passive skill as read from its row. The order of the fields is binding, because readSkill
// initializes them by name in this order.
struct PassivitySkillInfo
{
    int id = 0;
    int level = 0;
    int maxLevel = 0;
    int attackPer = 0;
    int hpPer = 0;
    int speedPer = 0;
    int mitigationPer = 0;
    int defendPer = 0;
    int initAddRage = 0;
    int cdPer = 0;
    int refelectPer = 0;
    int missRate = 0;
    int vertigoRate = 0;
    int trebleDamageRate = 0;
    int fightingPower = 0;
    int fullRageRate = 0;
    int reliveRate = 0;
    int attackTwiceRate = 0;
    int attackTwiceSame = 0;
    int fastToResource = 0;
    int healSelf = 0;
    int decTargetRage = 0;
    int decDamage = 0;
    int refelectDamage = 0;
    int suckHp = 0;
    int attackRange = 0;
    int attackAoe = 0;
    int attackBuff = 0;
    int preferTarget = 0;
    std::string nameTid;
    std::string infoTid;
    // The whole path, with the root's ImagePath already in front.
    std::string icon;
};

class CPassivityConfig
{
public:
    static CPassivityConfig* singleton() { return ChaSingleton<CPassivityConfig>::singleton(); }

    // Loading here means that no instance exists without its table.
    CPassivityConfig() { load(); }

    // Null for an unknown id. The pointer leads into m_skills and lasts as long as the instance.
    const PassivitySkillInfo* getPassivityInfo(int id) const;

private:
    void load();

    std::map<int, PassivitySkillInfo> m_skills;
};

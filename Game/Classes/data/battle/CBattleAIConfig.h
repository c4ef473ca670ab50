// Which AI, attack behaviour, target choice and skill behaviours each unit fights with (battle_ai.xml).
#pragma once

#include "data/ToyType.h"

#include <map>

inline constexpr const char* pszBattleAiFile = "resource/xml/battle_ai.xml";

struct CBattleAiData
{
    int id = 0;
    int buffId = 0;
    int eventAddBuff = 0; // the TOY_EVENT on which the unit gains the buff
    int attackAi = 0;
    int attackBehavior = 0;
    int attackChoice = 0;
    int defendAi = 0;
    int defendBehavior = 0;
    int defendChoice = 0;
    std::map<int, int> skillBehaviors; // by skill level
};

class CBattleAIConfig
{
public:
    static CBattleAIConfig* singleton();
    // Destroys the instance; the next `singleton()` loads the table again.
    static void release();
    void Initialize();

    const CBattleAiData* getConfig(int id, E_TOY_TYPE kind) const;

private:
    std::map<int, CBattleAiData> m_units;
};

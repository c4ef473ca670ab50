// A guild flag on the battle map, which gives the attackers a bonus for the rest of the battle. It is no unit.
// The session owns it, and deletes it after the world's reset.
#pragma once

#include "battle/IModel.h"
#include "core/CellPos.h"

class CToyManager;
struct CorpSkillInfo;

class CConsortiaFlag
{
public:
    bool init(int skillId);
    void setToyManager(CToyManager* world) { m_world = world; }
    void bindModel();
    void setPos(int x, int y);
    void onEnterScence();

    bool isInMap() const { return m_inMap; }
    const CellPos& getPos() const { return m_pos; }
    const char* getIcon() const;
    int getID() const;

private:
    CToyManager* m_world = nullptr;
    ModelPtr m_model;
    const CorpSkillInfo* m_skill = nullptr;
    bool m_inMap = false;
    CellPos m_pos = kNoCell;
};

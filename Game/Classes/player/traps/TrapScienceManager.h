// The levels of the player's trap sciences ("pits" in the tables), and the upgrade that is running.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"
#include "player/RunningUpgrade.h"

struct ShowPitEffectData;

class TrapScienceManager : public DataManager<TrapScienceManager>, public ISystemEvent
{
public:
    void init();
    void onReload() override;

    int getSkillLv(int scienceId) const;
    // Writes the effects of the sciences that apply to a kind of building: into `current` those researched, at their
    // level, and into `base` all of them at level 0. False, with nothing written, when none applies.
    bool getPitShowEffectData(int buildingType, ShowPitEffectData& current, ShowPitEffectData& base) const;

    int getCurUpgradeSkillID() const { return m_upgrade.id; }
    int getCurUpgradeSkillTime() const { return m_upgrade.seconds; }
    int getUpgradeDone() const { return m_upgrade.doneAt; }

    void onRequestBeginUpgradeSkill(int scienceId);
    void onRequestSpeedUpgradeSkill();

private:
    void onRespPitInfoList(const MessageReader& msg);
    void onRespBeginUpgradeSkill(const MessageReader& msg);
    void onRespEndUpgradeSkill(const MessageReader& msg);

    std::map<int, int> m_levels;
    RunningUpgrade m_upgrade;
};

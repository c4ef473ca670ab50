/*
 * Keeps the trap science levels and the running upgrade as the server reports them. The request
 * methods only send; levels and upgrade change when an answer reaches one of the three handlers.
 * The dialog is told after the data has changed.
 */
#include "player/traps/TrapScienceManager.h"

#include "city/dialogs/research/TrapUI.h"
#include "data/TableLookup.h"
#include "data/city/PitConfigMgr.h"
#include "net/MessageWriter.h"

void TrapScienceManager::init()
{
    listen(MsgId::TrapScienceList, &TrapScienceManager::onRespPitInfoList);
    listen(MsgId::TrapScienceUpgradeStarted, &TrapScienceManager::onRespBeginUpgradeSkill);
    listen(MsgId::TrapScienceUpgraded, &TrapScienceManager::onRespEndUpgradeSkill);
}

void TrapScienceManager::onReload()
{
    // Needed before another login's list, since onRespPitInfoList() does not overwrite a level
    // that is present.
    m_levels.clear();
    m_upgrade = {};
}

int TrapScienceManager::getSkillLv(int scienceId) const
{
    // A science that was never reported counts as level 0, that is, not researched.
    return valueOrZero(findRecord(m_levels, scienceId));
}

bool TrapScienceManager::getPitShowEffectData(int buildingType, ShowPitEffectData& current,
                                              ShowPitEffectData& base) const
{
    const PitConfigMgr& table = *PitConfigMgr::singleton();
    const std::vector<int>* scienceIds = table.getBuildBindPit(buildingType);
    if (!scienceIds)
        return false;
    for (const int id : *scienceIds)
    {
        // With two sciences at levels 3 and 0, `current` is written for the first alone and `base`
        // for both.
        if (const int level = getSkillLv(id); level > 0)
            table.getPitShowEffectData(id, level, current);
        table.getPitShowEffectData(id, 0, base);
    }
    return true;
}

void TrapScienceManager::onRequestBeginUpgradeSkill(int scienceId)
{
    MessageWriter(MsgId::UpgradeTrapScience, 12).i32(8, scienceId).send();
}

void TrapScienceManager::onRequestSpeedUpgradeSkill()
{
    MessageWriter(MsgId::SpeedUpTrapScience).send();
}

// Within one login, only a finished upgrade changes a level that is known.
void TrapScienceManager::onRespPitInfoList(const MessageReader& msg)
{
    m_upgrade.report(/*id*/ msg.i32(4), /*seconds*/ msg.i32(8));
    // If level 3 is known and a repeated list says 2, try_emplace leaves the 3.
    for (const MessageReader entry : msg.records(/*first*/ 16, /*size*/ 8, /*count*/ msg.i32(12)))
        m_levels.try_emplace(/*id*/ entry.i32(0), /*level*/ entry.i32(4));
}

void TrapScienceManager::onRespBeginUpgradeSkill(const MessageReader& msg)
{
    const int seconds = msg.i32(8);
    // Keeps both the duration as received and the moment of completion worked out from it.
    m_upgrade = {.id = msg.i32(4), .seconds = seconds, .doneAt = RunningUpgrade::secondsFromNow(seconds)};
    TrapUI::singleton()->refresh();
}

void TrapScienceManager::onRespEndUpgradeSkill(const MessageReader& msg)
{
    const int scienceId = msg.i32(4);
    // Adds the science when this was its first level.
    m_levels[scienceId] = msg.i32(8);
    // Cleared before the dialog is told, so that getCurUpgradeSkillID() no longer names the
    // finished science.
    m_upgrade = {};
    TrapUI::singleton()->UpgradeFinish(scienceId);
}

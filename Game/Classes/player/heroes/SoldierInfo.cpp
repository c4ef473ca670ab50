/*
 * Places a soldier in its table rows and derives its shard flags and training times from them. A
 * successful _initialize sets the rows that the getters read; before one, the names are empty and
 * the numbers from the tables are 0. The training is set in separate steps, and its remaining time
 * is worked out from the clock on each request rather than counted down.
 */
#include "player/heroes/SoldierInfo.h"

#include "core/Log.h"
#include "core/SSTimer.h"
#include "data/hero/SoldierConfigManager.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroFaults.h"
#include "ui/text/Localised.h"

#include <algorithm>

bool SoldierInfo::_initialize(int id, int level, bool isUnlocked, HeroFaults* faults)
{
    const auto isNew = [faults](const std::string& fault) { return !faults || faults->isNew(fault); };
    const SoldierConfig* config = SoldierConfigManager::singleton()->GetConfig(id);
    if (!config)
    {
        if (isNew("soldier " + std::to_string(id)))
            LOG_ERROR("could not found Soldier config data by id:[%d]\n", id);
        return false;
    }
    const SoldierConfigLV* levelConfig = config->GetConfigByLV(level);
    if (!levelConfig)
    {
        if (isNew("soldier level " + std::to_string(id) + " " + std::to_string(level)))
            LOG_ERROR("could not found Soldier Lv.[%d] data, id is:[%d]\n", level, id);
        return false;
    }
    // Nothing is assigned until both rows are found, so a failed call leaves the earlier soldier
    // whole. The shard count comes last because it reads the new level row and the unlocked flag.
    m_config = config;
    m_levelConfig = levelConfig;
    m_id = id;
    m_level = level;
    m_isUnlocked = isUnlocked;
    onResetShardCount();
    return true;
}

std::string SoldierInfo::getSoldierName() const
{
    return m_config ? textOf(m_config->nameId).str() : "";
}

std::string SoldierInfo::getSoldierIcon_R() const
{
    return m_config ? m_config->iconFileR : "";
}

std::string SoldierInfo::getSoldierIcon_S() const
{
    return m_config ? m_config->iconFileS : "";
}

std::string SoldierInfo::getSoldierBody() const
{
    return m_config ? m_config->bodyFile : "";
}

int SoldierInfo::getMaxSoldierCount() const
{
    return m_levelConfig ? m_levelConfig->num : 0;
}

void SoldierInfo::setActiveMaxSoldierCount(int count)
{
    m_activeMaxCount = std::max(count, 0);
}

void SoldierInfo::onResetShardCount()
{
    if (!m_levelConfig)
        return;
    m_shardCount = BagManager::singleton()->getItemCount(getShardItemID());
    const bool hasEnough = m_shardCount >= getUpgradeItemNeedCount();
    m_isSummonable = hasEnough && !m_isUnlocked;
    // Once upgradable, it stays so when its shards are spent.
    if (hasEnough && m_isUnlocked)
        m_isUpgradable = true;
}

int SoldierInfo::getShardItemID() const
{
    return m_levelConfig ? m_levelConfig->upgradeItem.first : 0;
}

int SoldierInfo::getUpgradeItemNeedCount() const
{
    return m_levelConfig ? m_levelConfig->upgradeItem.second : 0;
}

void SoldierInfo::setTrainCount(int count)
{
    m_trainCount = count;
    // A count of 0 ends the training too, but keeps the seconds per soldier, which
    // setIsTrain(false) clears.
    m_isTraining = count > 0;
}

void SoldierInfo::setIsTrain(bool isTraining)
{
    m_isTraining = isTraining;
    if (isTraining)
        return;
    m_trainCount = 0;
    m_secondsPerSoldier = 0;
}

void SoldierInfo::setTrainDelateTiem(float seconds)
{
    m_secondsPerSoldier = seconds;
    m_trainStart = static_cast<float>(SSTimer::getTimeCountSEC());
}

float SoldierInfo::getTrainDelateTime() const
{
    if (m_isTraining)
    {
        const float elapsed = static_cast<float>(SSTimer::getTimeCountSEC()) - m_trainStart;
        // The soldier in training has its own remaining time, so one fewer counts in full. With 5
        // to train at 30 seconds each, 12 left on the current one and 4 elapsed, this is 4 * 30 +
        // (12 - 4) = 128.
        return static_cast<float>(m_trainCount - 1) * m_secondsPerSoldier + (m_currentSoldierSeconds - elapsed);
    }
    const float secondsEach = m_levelConfig ? static_cast<float>(m_levelConfig->time) : m_currentSoldierSeconds;
    // With 14 of 20 soldiers present at 30 seconds each this is 180; a troop above its maximum
    // gives 0.
    return std::max(static_cast<float>(m_activeMaxCount - m_count) * secondsEach, 0.0f);
}

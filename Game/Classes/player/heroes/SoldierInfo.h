// One kind of soldier that a hero can lead: its level, its troop, its shards and its training. The hero owns it.
#pragma once

#include <string>

class HeroFaults;
struct SoldierConfig;
struct SoldierConfigLV;

class SoldierInfo
{
public:
    // Both change nothing, and return false, when the table lacks the row, which is named once in the faults of the
    // hero's record (every time without them). The second gives a locked soldier.
    bool initializeBySoldierIDAndLevel(int id, int level, HeroFaults* faults = nullptr)
    {
        return _initialize(id, level, true, faults);
    }
    bool initializeBySoldierID(int id, HeroFaults* faults = nullptr) { return _initialize(id, 0, false, faults); }
    bool setSoldierLv(int level, HeroFaults* faults = nullptr)
    {
        return initializeBySoldierIDAndLevel(m_id, level, faults);
    }

    int getSoldierID() const { return m_id; }
    int getSoldierLv() const { return m_level; }
    // Whether it is unlocked.
    bool isActive() const { return m_isUnlocked; }
    const SoldierConfig* getSoldierConfig() const { return m_config; }
    const SoldierConfigLV* getCurrentLvSoldierConfig() const { return m_levelConfig; }
    std::string getSoldierName() const;
    std::string getSoldierIcon_R() const;
    std::string getSoldierIcon_S() const;
    std::string getSoldierBody() const;

    void setSoldierCount(int count) { m_count = m_levelConfig ? count : 0; }
    int getSoldierCount() const { return m_count; }
    // The size of a full troop by the soldier's level alone, and with what the leading hero adds.
    int getMaxSoldierCount() const;
    void setActiveMaxSoldierCount(int count);
    int getActiveMaxSoldierCount() const { return m_activeMaxCount; }

    void onResetShardCount();
    int getShardItemID() const;
    int getUpgradeItemNeedCount() const;
    int getCurrentShardCount() const { return m_shardCount; }
    bool isCanCalling() const { return m_isSummonable && !m_isUnlocked; }
    bool isCanUpgrade() const { return m_isUpgradable && m_isUnlocked; }

    void setTrainCount(int count);
    int getTrainCount() const { return m_trainCount; }
    void setIsTrain(bool isTraining);
    bool isTrain() const { return m_isTraining; }
    // Sets the seconds that one soldier takes, and starts the training now.
    void setTrainDelateTiem(float seconds);
    // By SSTimer::getTimeCountSEC.
    float getTrainStartTime() const { return m_trainStart; }
    // What the soldier in training had left at the start.
    void setLastTrainTime(float seconds) { m_currentSoldierSeconds = seconds; }
    float getLastTrainTime() const { return m_currentSoldierSeconds; }
    // Seconds until the training ends; without one, what it would take to fill the troop.
    float getTrainDelateTime() const;

private:
    bool _initialize(int id, int level, bool isUnlocked, HeroFaults* faults);

    const SoldierConfig* m_config = nullptr;
    const SoldierConfigLV* m_levelConfig = nullptr;
    int m_id = 0;
    int m_level = 0;
    int m_count = 0;
    int m_activeMaxCount = 0;
    int m_shardCount = 0;
    bool m_isUnlocked = false;
    bool m_isSummonable = false;
    bool m_isUpgradable = false;

    bool m_isTraining = false;
    int m_trainCount = 0;
    float m_secondsPerSoldier = 0;
    float m_trainStart = 0;
    float m_currentSoldierSeconds = 0;
};

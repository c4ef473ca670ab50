// The player's strategy skills, the bar of those taken into battle, and the upgrade that the strategic house runs.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"
#include "player/RunningUpgrade.h"
#include "player/strategy/MSG_STRATEGY_DATA.h"

// Leaves the manager when it is destroyed.
class ISkillBarDataListener
{
public:
    virtual ~ISkillBarDataListener();
    virtual void onSkillBarDataChanged() = 0;
};

class StrategicHousMgr : public DataManager<StrategicHousMgr>, public ISystemEvent
{
public:
    static constexpr int kBarSlots = 5;
    static constexpr int kEmptySlot = 0;

    void init();
    // Forgets the skills, the bar and the upgrade, and drops every listener.
    void onReload() override;

    void RegisterListener(ISkillBarDataListener* listener);
    void UnRegisterListener(ISkillBarDataListener* listener) { m_listeners.remove(listener); }

    // Null, and level 0, for a skill that the server has not named.
    const MSG_STRATEGY_DATA* getStrategicSkillDataByID(int skillId) const;
    int getSkillLv(int skillId) const;
    // Every skill of the table, highest level first.
    std::vector<int> getStrategySkillList() const;
    // Skill ids by slot; empty until the server has sent it.
    const std::vector<int>& getSkillBarList() const { return m_bar; }

    int getCurUpgradeSkillID() const { return m_upgrade.id; }
    int getCurUpgradeSkillTime() const { return m_upgrade.seconds; }
    int getUpgradeDone() const { return m_upgrade.doneAt; }

    void onRequestUpgradeSkill(int skillId);
    void onRequestGemUpgrade();
    void onRequestEquipStrategicSkill(int skillId, int slot);
    void onRequestUnloadSkill(int slot);
    void onRequestRecoveryDurability(int skillId);
    void onRequestRecoveryAllDurability();

private:
    void onRespStrategicHousInfo(const MessageReader& msg);
    void onRespBeginUpgrade(const MessageReader& msg);
    void onRespUpgradeStrategicSkill(const MessageReader& msg);
    void onRespEquipStrategicSkill(const MessageReader& msg);
    void onRespUnloadSkill(const MessageReader& msg);
    void onRespRecoveryDurability(const MessageReader& msg);
    void onRespRecoveryAllDurability(const MessageReader& msg);
    void onRespRecoveryEquipDurability(const MessageReader& msg);
    void onRespUpdateStrategySkillInfo(const MessageReader& msg);

    void _storeSkill(const MessageReader& record);
    void _fillSlot(size_t slot, int skillId);

    std::map<int, MSG_STRATEGY_DATA> m_skills;
    std::vector<int> m_bar;
    RunningUpgrade m_upgrade;
    CallbackList<> m_listeners{CallbackOrder::ByOwner};
};

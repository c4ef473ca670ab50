/*
 * Mirrors the server's view of the strategy skills, the battle bar and the running upgrade. The
 * onRequest methods only send and change nothing here; the state moves when the matching reply
 * arrives at an onResp method. Skills are stored through _storeSkill and bar changes made through
 * _fillSlot, which alone calls the bar listeners, while the dialogs are refreshed directly by the
 * handlers that affect them.
 */
#include "player/strategy/StrategicHousMgr.h"

#include "city/dialogs/ReAllForceUI.h"
#include "city/dialogs/research/StrategicHouseUI.h"
#include "city/dialogs/research/StrategicSkillUpgradeUI.h"
#include "data/TableLookup.h"
#include "data/battle/StrategyConfigMgr.h"
#include "net/MessageWriter.h"
#include "session/screens/SquadUI.h"

#include <algorithm>

namespace
{
void refreshHouseDialog()
{
    StrategicHouseUI::singleton()->refresh(true);
}

void refreshBothDialogs()
{
    refreshHouseDialog();
    StrategicSkillUpgradeUI::singleton()->refresh();
}
} // namespace

ISkillBarDataListener::~ISkillBarDataListener()
{
    // The manager holds a bare pointer to the listener, which must not remain once the object is
    // gone.
    StrategicHousMgr::singleton()->UnRegisterListener(this);
}

void StrategicHousMgr::init()
{
    listen(MsgId::StrategicHouseInfo, &StrategicHousMgr::onRespStrategicHousInfo);
    listen(MsgId::StrategyUpgraded, &StrategicHousMgr::onRespUpgradeStrategicSkill);
    listen(MsgId::StrategyEquipped, &StrategicHousMgr::onRespEquipStrategicSkill);
    listen(MsgId::StrategyUnloaded, &StrategicHousMgr::onRespUnloadSkill);
    listen(MsgId::StrategyRepaired, &StrategicHousMgr::onRespRecoveryDurability);
    listen(MsgId::AllStrategiesRepaired, &StrategicHousMgr::onRespRecoveryAllDurability);
    listen(MsgId::EquippedStrategiesRepaired, &StrategicHousMgr::onRespRecoveryEquipDurability);
    listen(MsgId::StrategyInfo, &StrategicHousMgr::onRespUpdateStrategySkillInfo);
    listen(MsgId::StrategyUpgradeStarted, &StrategicHousMgr::onRespBeginUpgrade);
}

void StrategicHousMgr::RegisterListener(ISkillBarDataListener* listener)
{
    // The listener's address is the key, the same one that UnRegisterListener removes by.
    m_listeners.add(listener, [listener] { listener->onSkillBarDataChanged(); });
}

void StrategicHousMgr::onReload()
{
    m_skills.clear();
    m_bar.clear();
    m_upgrade = {};
    m_listeners.clear();
}

const MSG_STRATEGY_DATA* StrategicHousMgr::getStrategicSkillDataByID(int skillId) const
{
    return findRecord(m_skills, skillId);
}

int StrategicHousMgr::getSkillLv(int skillId) const
{
    const MSG_STRATEGY_DATA* skill = getStrategicSkillDataByID(skillId);
    return skill ? skill->level : 0;
}

std::vector<int> StrategicHousMgr::getStrategySkillList() const
{
    std::vector<int> ids = StrategyConfigMgr::singleton()->getStrategySkillList();
    // Skills the server has not named count as level 0 and so come last. Being stable, the sort
    // leaves equal levels in table order: levels 0, 3, 1, 3 for ids 10 to 13 give 11, 13, 12, 10.
    std::ranges::stable_sort(ids, std::greater(), [this](int id) { return getSkillLv(id); });
    return ids;
}

void StrategicHousMgr::onRequestUpgradeSkill(int skillId)
{
    MessageWriter(MsgId::UpgradeStrategy, 12).i32(8, skillId).send();
}

void StrategicHousMgr::onRequestGemUpgrade()
{
    MessageWriter(MsgId::SpeedUpStrategy).send();
}

void StrategicHousMgr::onRequestEquipStrategicSkill(int skillId, int slot)
{
    // The slot goes out as a single byte here, but as a 32-bit number when unloading.
    MessageWriter(MsgId::EquipStrategy, 16).i32(8, skillId).u8(12, static_cast<uint8_t>(slot)).send();
}

void StrategicHousMgr::onRequestUnloadSkill(int slot)
{
    MessageWriter(MsgId::UnloadStrategy, 12).i32(8, slot).send();
}

void StrategicHousMgr::onRequestRecoveryDurability(int skillId)
{
    MessageWriter(MsgId::RepairStrategy, 12).i32(8, skillId).send();
}

void StrategicHousMgr::onRequestRecoveryAllDurability()
{
    MessageWriter(MsgId::RepairAllStrategies).send();
}

void StrategicHousMgr::onRespStrategicHousInfo(const MessageReader& msg)
{
    // The skills follow the fixed part, whose bar ends with slot 4 at offset 20, just before the
    // count at 24. Skills held from before and not named in the message stay as they are.
    for (const MessageReader record : msg.records(/*first*/ 36, MSG_STRATEGY_DATA::kWireSize, /*count*/ msg.i32(24)))
        _storeSkill(record);

    // A later report replaces the bar: added behind the first five, its slots would never be shown.
    m_bar.clear();
    for (int slot = 0; slot < kBarSlots; ++slot)
        m_bar.push_back(msg.i32(4 + 4 * slot));
    m_upgrade.report(/*id*/ msg.i32(28), /*seconds*/ msg.i32(32));
}

void StrategicHousMgr::onRespBeginUpgrade(const MessageReader& msg)
{
    m_upgrade.report(/*id*/ msg.i32(4), /*seconds*/ msg.i32(8));
    refreshBothDialogs();
}

void StrategicHousMgr::onRespUpgradeStrategicSkill(const MessageReader& msg)
{
    _storeSkill(msg.part(4));
    // Emptied before the refresh, so that the dialogs no longer find an upgrade running.
    m_upgrade = {};
    refreshBothDialogs();
}

void StrategicHousMgr::onRespUpdateStrategySkillInfo(const MessageReader& msg)
{
    // Stores the skill without refreshing a dialog, unlike the upgrade reply.
    _storeSkill(msg.part(4));
}

void StrategicHousMgr::onRespEquipStrategicSkill(const MessageReader& msg)
{
    _fillSlot(msg.u8(8), /*skillId*/ msg.i32(4));
}

void StrategicHousMgr::onRespUnloadSkill(const MessageReader& msg)
{
    _fillSlot(msg.u8(4), kEmptySlot);
}

void StrategicHousMgr::onRespRecoveryDurability(const MessageReader& msg)
{
    // The lookup creates the skill if it is not held yet, with level 0, which is why the id has to
    // be set as well.
    MSG_STRATEGY_DATA& skill = m_skills[msg.i32(4)];
    skill.id = msg.i32(4);
    skill.durability = MSG_STRATEGY_DATA::kIntact;
    refreshHouseDialog();
}

void StrategicHousMgr::onRespRecoveryAllDurability(const MessageReader&)
{
    for (auto& [id, skill] : m_skills)
        skill.durability = MSG_STRATEGY_DATA::kIntact;
    refreshHouseDialog();
}

void StrategicHousMgr::onRespRecoveryEquipDurability(const MessageReader&)
{
    for (const int id : m_bar)
    {
        // The check keeps the lookup from creating a skill that the bar names but the server has
        // not described.
        if (id != kEmptySlot && m_skills.contains(id))
            m_skills[id].durability = MSG_STRATEGY_DATA::kIntact;
    }
    // The squad screen's text is set again only when the refill dialog was open to be closed.
    if (ReAllForceUI::singleton()->isVisible())
    {
        ReAllForceUI::singleton()->closeUI(false);
        SquadUI::singleton()->setTextInfo();
    }
}

void StrategicHousMgr::_storeSkill(const MessageReader& record)
{
    const MSG_STRATEGY_DATA skill = MSG_STRATEGY_DATA::read(record);
    // Replaces the whole entry, so nothing of the earlier record survives.
    m_skills[skill.id] = skill;
}

void StrategicHousMgr::_fillSlot(size_t slot, int skillId)
{
    // The bar is empty until the house report has come, so an earlier change is dropped and no
    // listener is called.
    if (slot >= m_bar.size())
        return;
    m_bar[slot] = skillId;
    m_listeners.call();
}

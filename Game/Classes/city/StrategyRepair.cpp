/*
 * Works out the price of a repair from the share of durability that a skill has lost, and sends
 * the request for the equipped ones.
 */
#include "city/StrategyRepair.h"

#include "data/battle/StrategyConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/strategy/StrategicHousMgr.h"

namespace
{
constexpr int kIntact = MSG_STRATEGY_DATA::kIntact;
} // namespace

std::optional<StrategyRepair> StrategyRepair::of(int skillId)
{
    const MSG_STRATEGY_DATA* skill =
        skillId > 0 ? StrategicHousMgr::singleton()->getStrategicSkillDataByID(skillId) : nullptr;
    const StrategyUpgradeData* level =
        skill ? StrategyConfigMgr::singleton()->getStrategyUpgradeData(skillId, skill->level) : nullptr;
    if (!level)
        return std::nullopt;

    // Read as unsigned, so that the value can't be negative whatever the field's signedness.
    const int durability = static_cast<uint8_t>(skill->durability);
    // Multiplied before dividing, or the integer division would lose the fraction. With a full
    // price of 50 and a quarter of the durability gone, 12.5 is cut to 12.
    return StrategyRepair{.durability = durability,
                          .currency = level->fatigue.first,
                          .price = level->fatigue.second * (kIntact - durability) / kIntact};
}

void StrategyRepair::requestForEquipped()
{
    MessageWriter(MsgId::RepairEquippedStrategies).send();
}

bool StrategyRepair::isNeeded() const
{
    return durability < kIntact;
}

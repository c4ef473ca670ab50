// The account's strategy skills, the bar of those taken into battle, and the upgrade that is running.
#pragma once

#include "standin/Server.h"
#include "standin/features/army/Research.h"

namespace standin
{
struct StrategySkill
{
    static constexpr size_t kRecordSize = 12;
    static constexpr int8_t kIntact = 100;

    // The record of the strategic house's messages and of those of a battle.
    void write(MessageWriter& message, size_t offset) const;

    int id = 0;
    int8_t level = 0;
    int8_t durability = kIntact;
};

void keep(Archive& archive, StrategySkill& skill);

class Strategies : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void update() override;
    void keep(Archive& archive) override;

    // Those of the bar, without its empty slots.
    std::vector<StrategySkill*> equipped();
    void pushSkill(const StrategySkill& skill);

private:
    void learn(int id, int8_t level);
    void pushHouse();

    void startUpgrade(int id);
    void speedUp();
    void finishUpgrade();
    void equip(int id, uint8_t slot);
    void unload(uint8_t slot);
    void repairOne(int id);
    void repairAll();
    // Takes nothing, and returns false, when the player cannot pay for them all.
    bool repair(const std::vector<StrategySkill*>& skills);

    std::map<int, StrategySkill> m_skills;
    std::array<int, 5> m_bar{};
    Research m_upgrade;
};
} // namespace standin

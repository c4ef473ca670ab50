// The older tutorial's step of coming back from a dungeon, with its guide table cc_data/NewGuide.xml. It takes its
// moment as soon as the player is in the city; nothing in it starts the task, so only its owner can make it finish.
#pragma once

#include "legacy/Step.h"

#include <vector>

namespace older_tutorial
{
class DungenStep : public Step
{
public:
    struct LevelGoal
    {
        std::uint16_t id = 0;
        std::int32_t level = 0;
        std::int32_t count = 0;
    };
    struct CountGoal
    {
        std::uint16_t id = 0;
        std::int32_t count = 0;
    };
    struct LevelEntry
    {
        std::uint16_t id = 0;
        std::uint16_t level = 0;
    };

    DungenStep();

    void Init() override;
    bool checkBegin() override { return true; }
    void checkStep() override;

    // False when the table is missing.
    bool _loadConfig();

    const std::vector<LevelGoal>& levelGoals() const { return m_levelGoals; }
    const std::vector<CountGoal>& countGoals() const { return m_countGoals; }
    const std::vector<LevelEntry>& levelEntries() const { return m_levelEntries; }

private:
    std::vector<LevelGoal> m_levelGoals;    // Type 1
    std::vector<CountGoal> m_countGoals;    // Type 2
    std::vector<LevelEntry> m_levelEntries; // Type 3
    std::uint16_t m_subStep = 0;
};
} // namespace older_tutorial

// The older tutorial's dungeon-select step: once the player is in the city with the main HUD shown, it leaves only
// the HUD's attack panel and shows the dungeon-select guide page; while it runs, it follows the dungeon frame from the
// group list to a dungeon, and finishes when the player is back home from the dungeon of user 1.
#pragma once

#include "legacy/Step.h"

class D_Canvas;
class D_Control;

namespace older_tutorial
{
class DungenSelectStep : public Step
{
public:
    static constexpr std::uint16_t kStepId = 2;
    static constexpr std::uint16_t kBackHome = 6;

    DungenSelectStep() { Init(); }

    void Init() override;
    bool checkBegin() override { return false; }
    void stepBegin() override;
    void checkStep() override;

    std::uint16_t GetSubStep() const { return m_subStep; }
    D_Control* GetAttackCanvas() const { return m_attackCanvas; }
    D_Control* GetInnerAttackCanvas() const { return m_innerAttackCanvas; }

    std::uint16_t _getSubStepId();
    void _runSubStep() {}

private:
    void _showGuide();

    D_Control* m_attackCanvas = nullptr;
    D_Control* m_innerAttackCanvas = nullptr;
    D_Control* m_subCanvas = nullptr;
    D_Canvas* m_dungenRow = nullptr;
    D_Canvas* m_subRow = nullptr;
    D_Control* m_subRowItem = nullptr;
    D_Control* m_attackButton = nullptr;
    std::uint16_t m_subStep = 0;
};
} // namespace older_tutorial

// The older tutorial's barracks step: once the player is in the city with the main HUD shown, it locks the home map's
// view, leaves only the HUD's bottom panel and shows the barracks guide page; while it runs, it follows the barracks
// frame. Its sub-steps for the controls it picks up present nothing yet, so it finishes only when told to.
#pragma once

#include "legacy/Step.h"

class Building;
class D_Canvas;
class D_Control;
class D_ListBox;
class INode;

namespace older_tutorial
{
class BarracksStep : public Step
{
public:
    static constexpr std::uint16_t kStepId = 1;

    BarracksStep() { Init(); }

    void Init() override;
    bool checkBegin() override { return false; }
    void stepBegin() override;
    void stepFinished() override;
    void checkStep() override;

    std::uint16_t GetSubStep() const { return m_subStep; }
    Building* GetBuilding() const { return m_building; }
    INode* GetBuildingNode() const { return m_buildingNode; }
    D_Control* GetFunctionButton() const { return m_functionBtn; }
    D_Canvas* GetSoldierRow() const { return m_soldierRow; }

    std::uint16_t _getSubStepId();
    void _runSubStep();

private:
    void _showGuide();

    Building* m_building = nullptr;
    INode* m_buildingNode = nullptr;
    D_Control* m_functionBtn = nullptr;
    D_Control* m_speedCanvas = nullptr;
    D_Canvas* m_soldierRow = nullptr;
    D_ListBox* m_productionList = nullptr;
    std::uint16_t m_subStep = 0;
};
} // namespace older_tutorial

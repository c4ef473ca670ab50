/*
 * Drives one tutorial step as a small state machine that moves on with each call of checkStep. A
 * check first gathers what the step depends on, the building and then its scene node, and ends
 * early while either is lacking. From Waiting it goes to GuideShown, and stepBegin switches it to
 * Running, where a change of sub-step triggers _runSubStep.
 */
#include "legacy/BarracksStep.h"

#include "data/legacy/LegacyRecords.h"
#include "legacy/StepHelpers.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/map/NormalMap.h"
#include "scene/nodes/INode.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/buildings/BarracksFrame.h"
#include "ui/frames/guide/GuideStepFrame.h"
#include "ui/frames/hud/GameFrame.h"

namespace older_tutorial
{
namespace
{
enum SubStep : std::uint16_t
{
    kFocusBuilding = 1,
    kFunctionButton = 2,
    kSoldierRow = 3,
    kSpeedUp = 4,
    kProduction = 5,
    kCloseBarracks = 6,
    kWatchBarracks = 7,
    kDone = 10,
};

bool isShown(const BaseFrame* frame)
{
    return frame && frame->IsShow();
}

// The self scene must exist; only the map may be null, which the callers test.
NormalMap* homeMap()
{
    return SceneManager::GetInstance()->GetSelfScene()->GetMapLayer();
}

// First in the order of the player's building list; null entries and buildings without info are
// passed over.
Building* firstFixedBuilding()
{
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
    {
        if (building && building->GetInfo() && building->GetInfo()->kind == T_BuildInfo::kFixed)
            return building;
    }
    return nullptr;
}
} // namespace

// Drops the cached pointers too, so the next check looks everything up again.
void BarracksStep::Init()
{
    m_stepId = kStepId;
    m_state = Waiting;
    m_subStep = 0;
    m_building = nullptr;
    m_buildingNode = nullptr;
    m_functionBtn = nullptr;
    m_speedCanvas = nullptr;
    m_soldierRow = nullptr;
    m_productionList = nullptr;
}

// A second call while running has no effect. The check follows directly, so the first sub-step
// doesn't wait for the next one.
void BarracksStep::stepBegin()
{
    if (m_state == Running)
        return;
    m_state = Running;
    checkStep();
}

void BarracksStep::stepFinished()
{
    // Undoes the SetOffsetStatus(true) that checkStep makes before the guide; without it the map
    // would keep that status after the step.
    if (NormalMap* map = homeMap())
        map->SetOffsetStatus(false);
    Step::stepFinished();
}

void BarracksStep::checkStep()
{
    // Each check shows the guide again and hides the rest of the HUD, until stepBegin changes the
    // state.
    if (m_state == GuideShown)
    {
        _showGuide();
        return;
    }
    if (m_state == Finished)
        return;

    if (!m_building)
    {
        m_building = firstFixedBuilding();
        if (m_building && g_pGameFrame)
            m_functionBtn = controlOf(g_pGameFrame, "ButtomCanvas.FunctionBtn");
        if (!m_building)
            return;
    }
    // The node is found through the building, and may turn up later than it; the next check then
    // tries again.
    if (!m_buildingNode)
    {
        m_buildingNode = SceneManager::GetInstance()->GetSelfScene()->GetBuildingNode(m_building);
        if (!m_buildingNode)
            return;
    }

    // Asked for in the Waiting state as well, because the call also picks up the barracks
    // controls.
    const std::uint16_t subStep = _getSubStepId();
    if (m_state == Running)
    {
        // Runs a sub-step once, on the change to it; kSoldierRow is the exception and runs on
        // every check.
        if (subStep != m_subStep || m_subStep == kSoldierRow)
        {
            m_subStep = subStep;
            _runSubStep();
        }
    }
    else if (m_state == Waiting)
    {
        if (subStep == kDone)
            return;
        if (isInOwnCity() && isShown(g_pGameFrame))
        {
            if (NormalMap* map = homeMap())
                map->SetOffsetStatus(true);
            m_state = GuideShown;
        }
    }
    // Not an else branch, so a check that has just left Waiting shows the guide in the same call.
    if (m_state == GuideShown)
        _showGuide();
}

void BarracksStep::_showGuide()
{
    if (g_pGameFrame)
    {
        g_pGameFrame->HideAll();
        g_pGameFrame->ShowControl("ButtomCanvas");
    }
    GuideFrameBarracks::singleton()->Show();
}

std::uint16_t BarracksStep::_getSubStepId()
{
    // The search repeats on each check while the frame is shown, until a first soldier row has
    // been found; after that the stored controls are kept until Init.
    if (isShown(g_pBarracksFrame) && !m_soldierRow)
    {
        if (auto* soldiers = controlOf<D_ListBox>(g_pBarracksFrame, "CanvasMain.CanvasSoldier.ListBoxSoldier"))
            m_soldierRow = soldiers->Data(0);
        m_speedCanvas = controlOf(g_pBarracksFrame, "CanvasMain.CanvasTop.CanvasTotal.CanvasSpeed");
        m_productionList = controlOf<D_ListBox>(g_pBarracksFrame, "CanvasMain.CanvasTop.CanvasPro.ListBoxPro");
    }
    return kWatchBarracks;
}

void BarracksStep::_runSubStep()
{
    if (!m_building || !m_buildingNode)
        return;
    switch (m_subStep)
    {
    case kFocusBuilding:
        if (NormalMap* map = homeMap())
        {
            const engine::Point at = m_buildingNode->getPosition();
            map->CameraMoveTo(static_cast<int>(at.x), static_cast<int>(at.y), 0);
        }
        break;
    case kCloseBarracks:
        if (isShown(g_pBarracksFrame))
        {
            g_pBarracksFrame->Close();
            stepFinished();
        }
        break;
    case kDone:
        stepFinished();
        break;
    default:
        // The function button, the first soldier row, the speed canvas and the production list have nothing to
        // present yet.
        break;
    }
}
} // namespace older_tutorial
